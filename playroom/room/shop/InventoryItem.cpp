/*
 * Builds and runs one inventory cell, which is dragged into the room to place an item there. When
 * a drag begins, Copy makes a replacement that, outside the tutorial, takes over the slot with one
 * unit fewer while the original follows the pointer with the full count. OnEndDrag then calls
 * DropItem, which makes the room object, or gives the unit back to the replacement, and destroys
 * the original. SetSprite and SetAmount must follow a change of count, or the icon's fade and the
 * badge no longer match it. OnLoadItemData places an item without a drag.
 */
#include "playroom/room/shop/InventoryItem.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiBuild.h"
#include "learning/CoinService.h"
#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/PlayRoomAlertPanel.h"
#include "playroom/room/PlayRoomDataBase.h"
#include "playroom/room/PlayRoomSoundManager.h"
#include "playroom/room/shop/InventoryObject.h"
#include "playroom/room/shop/InventoryTab.h"
#include "playroom/room/shop/UITab.h"
#include "playroom/world/InterfaceControl.h"
#include "playroom/world/ObjectPlayroom25D.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Bounds.h"
#include "engine/physics3d/Collider.h"
#include "engine/text/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kTemplate = "Zerezore3V/InventoryItem";
constexpr QuorUI::RectLayout kCell = QuorUI::At({0.0f, 0.0f}, {180.0f, 180.0f});
constexpr QuorUI::RectLayout kIcon = QuorUI::At({0.0f, 10.0f}, {130.0f, 130.0f});
constexpr QuorUI::RectLayout kCount = QuorUI::At({50.0f, -65.0f}, {80.0f, 40.0f});
constexpr QuorUI::RectLayout kNew = QuorUI::At({-60.0f, 65.0f}, {50.0f, 30.0f});
constexpr QuorUI::RectLayout kAlert = QuorUI::At({65.0f, 65.0f}, {36.0f, 36.0f});
constexpr int kCountFont = 26;
// The cell's face: a soft cream card; the badges a dark count, a green "new", a red alert.
constexpr engine::Color kFace{1.0f, 0.97f, 0.88f, 1.0f};
constexpr engine::Color kCountColour{0.2f, 0.2f, 0.25f, 0.85f};
constexpr engine::Color kNewColour{0.25f, 0.7f, 0.3f, 1.0f};
constexpr engine::Color kAlertColour{0.9f, 0.2f, 0.2f, 1.0f};

// Starts hidden and ignores the pointer, so a press on a badge still reaches the cell's face.
engine::GameObject* Badge(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                          engine::Color colour) {
    engine::Image* badge = QuorUI::MakeImage(name, parent, layout);
    badge->color(colour);
    badge->raycastTarget(false);
    badge->gameObject()->SetActive(false);
    return badge->gameObject();
}

engine::GameObject* BuildCell() {
    engine::Image* face = QuorUI::MakeImage("InventoryItem", nullptr, kCell);
    face->color(kFace);
    engine::GameObject* root = face->gameObject();
    auto* cell = root->AddComponent<InventoryItem>();
    cell->canvasGroup = root->AddComponent<engine::CanvasGroup>();
    cell->img = QuorUI::MakeImage("Icon", root->transform(), kIcon);
    cell->img->raycastTarget(false);
    cell->showCount = Badge("Count", root->transform(), kCount, kCountColour);
    cell->amouText = QuorUI::MakeText("Text", cell->showCount->transform(), QuorUI::Fill());
    cell->amouText->fontSize(kCountFont);
    cell->amouText->color(engine::Color::white());
    cell->amouText->alignment(engine::TextAnchor::MiddleCenter);
    cell->amouText->raycastTarget(false);
    cell->newItemObj = Badge("New", root->transform(), kNew, kNewColour);
    cell->iconAlert = Badge("Alert", root->transform(), kAlert, kAlertColour);
    return root;
}

void RoomSound(const std::string& key) {
    if (auto* sound = PlayRoom::PlayRoomSoundManager::Instance()) sound->PlaySound(key);
}

// Keeps the close button from catching the pointer during a drag; OnBeginDrag turns its hits off
// and OnEndDrag on again.
void CloseScreenHits(bool on) {
    auto* bar = NewShopUI::UITab::Instance();
    engine::Button* close = bar ? bar->CloseButtonScreen() : nullptr;
    if (auto* graphic = close ? close->targetGraphic() : nullptr) graphic->raycastTarget(on);
}

} // namespace

engine::ObjectTemplate InventoryItem::Template() {
    return engine::ObjectTemplate::FindOrRegister(kTemplate, &BuildCell);
}

void InventoryItem::OnEnable() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (baseSprite) SetSprite(nullptr);
}

void InventoryItem::Setup(const PlayRoom::ShopitemData& record) {
    // A cell with no name has had no record yet, so its first Setup raises no badge here. With 3
    // owned and 1 placed the stored count is 2, so the same record looks like growth;
    // AmountChecking then finds the placed object and hides the badge again.
    if (!itemInfo.name.empty() && itemInfo.userHaveItem < record.userHaveItem && newItemObj)
        newItemObj->SetActive(true);
    itemInfo = record;
    const auto sprite = PlayRoom::PlayRoomDataBase::IsLive()
                            ? PlayRoom::PlayRoomDataBase::Instance()->GetSpriteItem(record.item_code)
                            : nullptr;
    // Must precede SetSprite and SetAmount, which show the count left after the placed items are
    // taken off.
    AmountChecking();
    if (img) img->gameObject()->SetActive(static_cast<bool>(sprite));
    // Assigned directly because SetSprite ignores null; an item without a sprite would otherwise
    // keep the previous one.
    baseSprite = sprite;
    SetSprite(nullptr);
    SetAmount();
}

// Turns the owned count into the unplaced one: 5 owned with 2 children named after the item_code
// leaves 3. It subtracts in place, so it needs a fresh record and would take the same children off
// twice if run again.
void InventoryItem::AmountChecking() {
    if (spawnPositionObj) {
        for (int i = 0; i < spawnPositionObj->childCount(); ++i) {
            if (spawnPositionObj->GetChild(i)->gameObject()->name() != itemInfo.item_code) continue;
            --itemInfo.userHaveItem;
            isNew = false;
        }
    }
    if (!isNew && newItemObj) newItemObj->SetActive(false);
}

void InventoryItem::SetAmount() {
    // In the tutorial userHaveItem is the count itself and must not be overwritten from the
    // record.
    if (isTutorial) return;
    userHaveItem = itemInfo.userHaveItem;
    if (amouText) amouText->text("x " + std::to_string(userHaveItem));
    if (showCount) showCount->SetActive(userHaveItem > 0);
}

void InventoryItem::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (sprite) baseSprite = std::move(sprite);
    if (!img) return;
    img->sprite(baseSprite);
    engine::Color colour = img->color();
    colour.a = Count() > 0 ? 1.0f : kEmptyAlpha;
    img->color(colour);
}

void InventoryItem::AddAmount() {
    if (isTutorial) ++userHaveItem;
    else ++itemInfo.userHaveItem;
    SetSprite(nullptr);
    SetAmount();
}

void InventoryItem::OnHide() {
    if (newItemObj) newItemObj->SetActive(false);
}

// Built from the template, not cloned from this cell, so the fields that have to survive a drag
// are carried over by hand, and a new one must be added here. The sibling index puts the copy in
// the same slot.
InventoryItem* InventoryItem::Copy() const {
    engine::Transform* parent = transform()->parent();
    engine::GameObject* object = engine::Object::Instantiate(Template(), parent);
    object->transform()->SetSiblingIndex(transform()->GetSiblingIndex());
    object->name(gameObject()->name());
    auto* copy = object->GetComponent<InventoryItem>();
    copy->index = index;
    copy->userHaveItem = userHaveItem;
    copy->itemInfo = itemInfo;
    copy->spawnPositionObj = spawnPositionObj;
    copy->spawnLimit = spawnLimit;
    copy->inventorytab = inventorytab;
    copy->isTutorial = isTutorial;
    copy->isNew = isNew;
    if (copy->img && img) copy->img->gameObject()->SetActive(img->gameObject()->activeSelf());
    copy->SetSprite(baseSprite);
    copy->SetAmount();
    return copy;
}

void InventoryItem::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
    // Cleared first, so a begin that stops early leaves OnDrag idle and makes OnEndDrag return
    // early.
    dragging = false;
    // Paid even for an empty cell, since the count is checked later; clearing the alert first
    // makes one alert pay once.
    if (iconAlert && iconAlert->activeSelf()) {
        iconAlert->SetActive(false);
        PlayRoom::InterfaceControl::CreateReward(CoinService::Instance()->GetGameCoin(1, kFunReward));
        Zerezore3V::CharacterDailyLife::AddNeedPercent(Zerezore3V::CharacterDailyLife::NeedType::Fun,
                                                       Zerezore3V::CharacterDailyLife::PercentOfFunGame);
    }
    SoundManager::Current().PlaySound("MicPopup");
    CloseScreenHits(false);
    if (Count() < 1) return;
    InventoryItem* copy = Copy();
    tempClone = copy->gameObject();
    dragging = true;
    if (isTutorial) return;
    // The unit in hand is taken from the copy alone: from 3, the copy shows 2 while the dragged
    // cell keeps 3 for DropItem to test.
    --copy->itemInfo.userHaveItem;
    if (InventoryTab* tab = inventorytab.get()) {
        // Both lists must point to the copy, as the dragged cell is destroyed when the drag ends.
        for (auto& cell : tab->inventoryItemList)
            if (cell.get() == this) cell = copy;
        for (auto& cell : tab->activePool)
            if (cell.get() == gameObject()) cell = copy->gameObject();
    }
    copy->SetSprite(nullptr);
    copy->SetAmount();
    if (newItemObj) newItemObj->SetActive(false);
    if (showCount) showCount->SetActive(false);
    if (auto* bar = NewShopUI::UITab::Instance(); bar && bar->afterDrag)
        transform()->SetParent(bar->afterDrag.get(), true);
    // Lets the pointer pass through the dragged cell to what lies under it.
    if (canvasGroup) canvasGroup->blocksRaycasts(false);
}

void InventoryItem::OnDrag(engine::PointerEventData& eventData) {
    if (!dragging || Count() <= 0) return;
    auto* rect = static_cast<engine::RectTransform*>(transform());
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    const float scale = canvas && canvas->rootCanvas() ? canvas->rootCanvas()->scaleFactor() : 1.0f;
    // The delta is in screen pixels and the canvas is scaled: at a scale of 2, 30 pixels move the
    // cell 15 units.
    rect->anchoredPosition(rect->anchoredPosition() + eventData.delta() / scale);
}

void InventoryItem::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    // Runs before the check, because OnBeginDrag turns the button's hits off even when no copy is
    // made.
    CloseScreenHits(true);
    if (!dragging) return;
    dragging = false;
    auto* copy = tempClone ? tempClone->GetComponent<InventoryItem>() : nullptr;
    if (isTutorial) return;
    if (Count() > 0) {
        if (isDrop) {
            if (canvasGroup) canvasGroup->blocksRaycasts(true);
            DropItem();
            if (auto* bar = NewShopUI::UITab::Instance()) bar->Hide();
        } else if (copy) {
            copy->AddAmount();
        }
    }
    Destroy(gameObject());
}

// Without a container there is no limit; with a limit of 10, the tenth child makes it full.
bool InventoryItem::ContainerFull() const { return spawnPositionObj && spawnPositionObj->childCount() >= spawnLimit; }

void InventoryItem::ShowItemFull() {
    if (auto* alert = PlayRoom::PlayRoomAlertPanel::Instance())
        alert->ShowPanel(PlayRoom::PlayRoomAlertPanel::PanelType::ItemFull, {});
}

engine::GameObject* InventoryItem::MakeObject(engine::Vector3 point) const {
    // The code names a template through the resource look-up, which has no ".." steps.
    const engine::ObjectTemplate found =
        engine::ObjectTemplate::Find(std::string(kItemsPath) + engine::ToLowerInvariant(itemInfo.item_code));
    if (!found) return nullptr;
    engine::GameObject* object = engine::Object::Instantiate(found);
    // The name keeps its case, unlike the look-up path, because AmountChecking compares it with
    // item_code exactly.
    object->name(itemInfo.item_code);
    if (auto* item = object->GetComponent<Zerezore3V::ObjectPlayroom25D>()) item->ItemInfo = itemInfo;
    object->transform()->position(point);
    if (spawnPositionObj) object->transform()->SetParent(spawnPositionObj.get(), true);
    return object;
}

void InventoryItem::DropItem() {
    auto* copy = tempClone ? tempClone->GetComponent<InventoryItem>() : nullptr;
    if (!ContainerFull() && Count() > 0) {
        Zerezore3V::Environment3D* room = Zerezore3V::Environment3D::Live();
        const engine::Vector3 point = room ? room->MouseToPlanePosition(0.0f) : engine::Vector3{};
        engine::GameObject* object = MakeObject(point);
        if (!object) {
            RoomSound("inventory_drop_empty");
            if (copy) copy->AddAmount();
            SetAmount();
            return;
        }
        const auto* collider = object->GetComponentInChildren<engine::Collider>();
        // The object has to exist before the search, as its collider gives the size to fit;
        // without a collider a 1 by 1 by 1 box is assumed.
        const engine::Vector3 size = collider ? collider->bounds().size() : engine::Vector3::one();
        const auto place = room ? room->PlaceOnFreespace(engine::Bounds(point, size), kFreeSearch) : std::nullopt;
        if (!place) {
            RoomSound("inventory_drop_empty");
            if (auto* inventoryObject = object->GetComponent<InventoryObject>()) inventoryObject->Return();
            Destroy(object);
            return;
        }
        object->transform()->position(*place);
        RoomSound("inventory_drop");
        --itemInfo.userHaveItem;
        SetSprite(nullptr);
    } else if (ContainerFull()) {
        ShowItemFull();
        if (copy) copy->AddAmount();
    } else {
        RoomSound("inventory_drop_empty");
    }
    SetAmount();
}

// Puts an item straight into the room, with no search for free space and kLoadHeight above the
// given position. The count drops only if the object was made. No copy is involved, so a full
// container needs no unit given back.
void InventoryItem::OnLoadItemData(engine::Vector3 position) {
    if (!ContainerFull() && Count() > 0) {
        if (MakeObject(position + engine::Vector3{0.0f, kLoadHeight, 0.0f})) {
            --itemInfo.userHaveItem;
            SetSprite(nullptr);
        }
    } else if (ContainerFull()) {
        ShowItemFull();
    } else {
        RoomSound("inventory_drop_empty");
    }
    SetAmount();
}
