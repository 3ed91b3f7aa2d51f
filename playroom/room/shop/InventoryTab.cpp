/*
 * Builds the cells of the owned items and slides their panel in and out. Init loads the shop's
 * records into itemDictionary, GetUserItem joins them with the owned amounts into listItem, and
 * CreateItemList turns that list into cells; a later data update repeats only the last two steps.
 * Cells move between activePool and inactivePool instead of being destroyed, and inventoryItemList
 * holds those in use for the other methods. Loading runs in tasks, so the lists may be filled only
 * after Init has returned.
 */
#include "playroom/room/shop/InventoryTab.h"
#include "playroom/room/totals/TotalRewardChecker.h"

#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/CameraOverMove.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "playroom/room/PlayRoomDataBase.h"
#include "playroom/room/shop/InventoryItem.h"
#include "playroom/room/shop/ShopLayout.h"
#include "playroom/world/ItemServicesCenter.h"
#include "playroom/world/ShopConfig.h"

#include "engine/core/Object.h"

#include <utility>

namespace {

engine::Ref<InventoryTab> stored;

constexpr float kSlideSeconds = 0.5f;
constexpr engine::Vector2 kHiddenAt{0.0f, 250.0f};

} // namespace

InventoryTab* InventoryTab::Instance() {
    if (!stored) stored = engine::Object::FindObjectOfType<InventoryTab>(true);
    return stored.get();
}

void InventoryTab::Awake() { stored = this; }

void InventoryTab::Start() {
    if (foodTemplate) foodTemplate->SetActive(false);
    if (toyTemplate) toyTemplate->SetActive(false);
    if (sortByBtn) sortByBtn->onClick().AddListener(this, [] {});
    if (closeBtn) closeBtn->onClick().AddListener(this, [this] { Hide(); });
    // Items the total track grants join the list.
    if (auto* totals = engine::Object::FindObjectOfType<TotalRewardChecker>())
        totals->onUnlockItem.Add(this, [this] { Init({}); });
}

void InventoryTab::OnDestroy() {
    Destory();
    if (stored.get() == this) stored.reset();
}

void InventoryTab::Destory() {
    // The listener goes with this object; the flag stops a rebuild before that.
    if (!LocalDataPlayer::ActiveWexa()) listening = false;
}

void InventoryTab::Init(std::function<void()> callback) {
    OnInitFinish = std::move(callback);
    // In this mode nothing is loaded and the present cells stay as they are; the callback still
    // runs, so a caller waiting for it can go on.
    if (LocalDataPlayer::ActiveWexa()) {
        QuorSafetyAction::SafeInvoke(OnInitFinish);
        return;
    }
    itemDictionary.clear();
    // The flag keeps a repeated Init from adding a second listener, which would rebuild the list
    // twice for each update.
    if (!listening && PlayRoom::PlayRoomDataBase::IsLive()) {
        PlayRoom::PlayRoomDataBase::Instance()->callbackUpdate.Add(this, [this] {
            if (listening) GetUserItem();
        });
    }
    listening = true;
    StartTask(InitAsync());
}

engine::Task<> InventoryTab::InitAsync() {
    const auto items = co_await Zerezore3V::ItemServicesCenter::Instance()->ShopItems();
    for (const auto& item : items)
        if (item && !itemDictionary.contains(item->_id)) itemDictionary.insert_or_assign(item->_id, item);
    GetUserItem();
}

void InventoryTab::GetUserItem() { StartTask(GetUserItemAsync()); }

engine::Task<> InventoryTab::GetUserItemAsync() {
    const auto owned = co_await Zerezore3V::ItemServicesCenter::Instance()->InventoryItems();
    std::vector<PlayRoom::ShopitemData> list;
    for (const auto& entry : owned) {
        if (!entry) continue;
        // An owned entry is joined to the shop's record by id and dropped when there is no such
        // record, since the name and code come from there.
        const auto found = itemDictionary.find(entry->item_id);
        if (found == itemDictionary.end()) continue;
        // A copy, so that writing the owned amount leaves the shared record in itemDictionary as
        // it was loaded.
        PlayRoom::ShopitemData record = *found->second;
        record.userHaveItem = entry->amount;
        list.push_back(std::move(record));
    }
    // Replaced in one move after the await, so that readers such as UserHaveItem see the former
    // list until the new one is complete.
    listItem = std::move(list);
    CreateItemList();
}

void InventoryTab::CleanActiveItem() {
    for (const auto& cell : activePool) {
        if (!cell) continue;
        cell->SetActive(false);
        // Cells are queued in their order of use and TakeCell takes from the front: with A, B and
        // C in use and no spares, a rebuild for two items reuses A and B and leaves C hidden.
        inactivePool.push_back(cell);
    }
    activePool.clear();
}

engine::GameObject* InventoryTab::TakeCell(engine::GameObject* kindTemplate) {
    // Cells destroyed while they were spare are dropped first, so the front entry is one that can
    // be used.
    std::erase_if(inactivePool, [](const auto& cell) { return !cell; });
    engine::GameObject* cell = nullptr;
    if (!inactivePool.empty()) {
        cell = inactivePool.front().get();
        inactivePool.erase(inactivePool.begin());
    } else if (kindTemplate && cellTemplate) {
        cell = engine::Object::Instantiate(cellTemplate, kindTemplate->transform()->parent());
    }
    if (cell) activePool.emplace_back(cell);
    return cell;
}

engine::GameObject* InventoryTab::GetFoodItem() { return TakeCell(foodTemplate.get()); }

engine::GameObject* InventoryTab::GetToyItem() { return TakeCell(toyTemplate.get()); }

void InventoryTab::CreateItemList() {
    CleanActiveItem();
    inventoryItemList.clear();
    for (const PlayRoom::ShopitemData& record : listItem) {
        engine::GameObject* cell = nullptr;
        // The flags pick a group by name, tested in turn: a match on the first asks for a food
        // cell, a match on the second gives no cell at all, and what is left asks for a toy cell.
        if (PlayRoom::ShopConfig::IsFilterItem(record.name, true, false, false)) cell = GetFoodItem();
        else if (PlayRoom::ShopConfig::IsFilterItem(record.name, false, true, false)) continue;
        else cell = GetToyItem();
        if (!cell) continue;
        // SetAlertItem finds a cell by this name, so a reused cell has to be renamed too.
        cell->name(record.item_code);
        cell->SetActive(true);
        auto* item = cell->GetComponent<InventoryItem>();
        if (!item) continue;
        item->inventorytab = this;
        item->spawnPositionObj = spawnPositionObj;
        item->index = tempIndex;
        inventoryItemList.emplace_back(item);
        item->Setup(record);
        // Counts only records that got a cell, so a cell's index equals its place in
        // inventoryItemList, across both kinds.
        ++tempIndex;
    }
    tempIndex = 0;
    // The callback stays stored, so it runs after later rebuilds as well, until another Init
    // replaces it.
    QuorSafetyAction::SafeInvoke(OnInitFinish);
}

InventoryItem* InventoryTab::Cell(std::size_t index) const {
    return index < inventoryItemList.size() ? inventoryItemList[index].get() : nullptr;
}

void InventoryTab::ReturnItem(const std::string& itemName) {
    for (const auto& cell : inventoryItemList) {
        if (!cell || cell->itemInfo.item_code != itemName) continue;
        cell->AddAmount();
        return;
    }
}

bool InventoryTab::UserHaveItem(const std::string& itemId) const {
    for (const PlayRoom::ShopitemData& record : listItem)
        if (record.item_code == itemId) return true;
    return false;
}

void InventoryTab::SetAlertItem(const std::string& itemCode) {
    engine::Transform* list = toyTemplate ? toyTemplate->transform()->parent() : nullptr;
    if (!list) return;
    int found = 0;
    // Child 0 is the hidden template heading the list, so the search starts at 1 and a found of 0
    // can stand for no match.
    for (int i = 1; i < list->childCount(); ++i) {
        engine::GameObject* child = list->GetChild(i)->gameObject();
        if (child->name() != itemCode) continue;
        if (auto* item = child->GetComponent<InventoryItem>()) {
            if (item->newItemObj && item->newItemObj->activeSelf()) item->newItemObj->SetActive(false);
            if (item->iconAlert) item->iconAlert->SetActive(true);
        }
        found = i;
        break;
    }
    engine::RectTransform* content = scrollRectToy ? scrollRectToy->content() : nullptr;
    engine::RectTransform* view = scrollRectToy ? scrollRectToy->viewport() : nullptr;
    if (!content || !view) return;
    // Whole cells that fit in the view. With a width of 900 that is 4: a cell at 6 moves the
    // content to -1200, while one at 3, or none found, puts the list at its start.
    const int fits = static_cast<int>(view->rect().width / kCellWidth);
    content->anchoredPosition(fits < found ? engine::Vector2{-kCellWidth * static_cast<float>(found), 0.0f}
                                           : engine::Vector2{0.0f, 0.0f});
}

std::int32_t InventoryTab::FindObjectIndex(const engine::GameObject* target) const {
    return ShopLayout::ChildIndex(scrollRectToy ? scrollRectToy->content() : nullptr, target);
}

void InventoryTab::Show() {
    if (UniversalPause::IsLive()) UniversalPause::Instance()->Hide();
    if (inventoryObj) inventoryObj->SetActive(true);
    auto* rect = static_cast<engine::RectTransform*>(transform());
    // The slide starts from the panel's present position, not from kHiddenAt, so the panel does
    // not jump when it is already part of the way. The close button appears only at the end.
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::LocalPosition, EasingType::EaseOutCubic,
                                        {rect->localPosition().x, rect->localPosition().y}, {0.0f, 0.0f}, kSlideSeconds,
                                        0.0f, [this] {
                                            if (closeBtn) closeBtn->gameObject()->SetActive(true);
                                        });
}

void InventoryTab::Hide() {
    if (closeBtn) closeBtn->gameObject()->SetActive(false);
    auto* rect = static_cast<engine::RectTransform*>(transform());
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::LocalPosition, EasingType::EaseInCubic,
                                        {rect->localPosition().x, rect->localPosition().y}, kHiddenAt, kSlideSeconds,
                                        0.0f, [this] {
                                            // This waits for the end of the slide, so inventoryObj
                                            // stays active during it and the camera can move again
                                            // only once the panel is away.
                                            if (UniversalPause::IsLive()) UniversalPause::Instance()->Show();
                                            NewHide();
                                            if (::CameraOverMove::IsLive())
                                                ::CameraOverMove::Instance()->isCameraMoveAble = true;
                                            if (inventoryObj) inventoryObj->SetActive(false);
                                        });
}

void InventoryTab::ResetAlertItem() {
    for (const auto& cell : inventoryItemList)
        if (cell && cell->iconAlert && cell->iconAlert->activeSelf()) cell->iconAlert->SetActive(false);
}

void InventoryTab::NewHide() {
    for (const auto& cell : inventoryItemList)
        if (cell) cell->OnHide();
}

void InventoryTab::ResetScroll() {
    if (engine::RectTransform* content = scrollRectToy ? scrollRectToy->content() : nullptr)
        content->anchoredPosition({0.0f, 0.0f});
}
