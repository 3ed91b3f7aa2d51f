/*
 * Runs a shop page from opening to self-destruction. InitShop starts two things: the chain
 * LoadItems, LoadUserItems, LoadCoins, and BuildWhenReady, which waits for the three ready flags
 * and then makes the cells. The records in itemDictAll are shared pointers, so the loads update
 * the same objects that GetItemByID hands out. A purchase goes from PurchaseItem through the
 * confirmation to Buy, which reloads counts and balances. Close reports to the playroom and leaves
 * the destruction to DestroyWhenDone, which waits for isDestroy.
 */
#include "playroom/room/shop/ShopPopUpService.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/StringExtension.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/SceneName.h"
#include "foundation/sound/SFXData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/CameraOverMove.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "playroom/room/PlayRoomDataBase.h"
#include "playroom/room/shop/InventoryItem.h"
#include "playroom/room/shop/InventoryTab.h"
#include "playroom/room/shop/ItemConfirmScript.h"
#include "playroom/room/shop/ShopPopUpItem.h"
#include "playroom/room/shop/ShopLayout.h"
#include "playroom/room/shop/UITab.h"
#include "playroom/world/ItemServicesCenter.h"
#include "playroom/world/QuestDataManager.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Camera.h"

#include <charconv>
#include <stdexcept>
#include <cstdlib>
#include <utility>

namespace PlayRoom {
namespace {

engine::Ref<ShopPopUpService> current;

void Shown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Enable(const engine::Ref<engine::Button>& button, bool enabled) {
    if (button) button->interactable(enabled);
}

} // namespace

ShopPopUpService* ShopPopUpService::Instance() { return current.get(); }

ShopPopUpService* ShopPopUpService::Open(ShopCategory category, BuyCallback callback) {
    engine::GameObject* popup = engine::Object::Instantiate(Template());
    auto* shop = popup->GetComponent<ShopPopUpService>();
    shop->InitShop(category, std::move(callback));
    return shop;
}

// The shop that woke last is the one Instance() returns, even while an earlier one is still
// waiting to be destroyed.
void ShopPopUpService::Awake() { current = this; }

void ShopPopUpService::OnDestroy() {
    // Only the current shop clears the reference: a closed shop lives on for at least 0.5 s, and
    // another may have been opened by then.
    if (current.get() == this) current.reset();
}

void ShopPopUpService::Start() {
    if (closePanel) closePanel->onClick().AddListener(this, [this] { Close(); });
}

void ShopPopUpService::InitShop(ShopCategory shopCategory, BuyCallback callback) {
    BuyFinish = std::move(callback);
    category = shopCategory;
    // By name: a scene that names no value of SceneName is not the playroom.
    if (engine::SceneManager::GetActiveScene().name() == engine::EnumName(SceneName::ZereZore3V)) {
        isInPlayRoom = true;
        // Sends false as the shop opens; Close sends true to match, also only when isInPlayRoom is
        // set.
        if (PlayRoomDataBase::IsLive()) PlayRoomDataBase::Instance()->shopActionUpdate.Invoke(false);
    }
    if (shopPopUpCanvas) shopPopUpCanvas->worldCamera(engine::Camera::main());
    if (auto* loading = LoadingPanel::Instance()) loading->Show(false, LoadingPanel::Mode::Normal);
    StartCoroutine(BuildWhenReady());
    StartTask(LoadItems());
}

engine::Task<> ShopPopUpService::LoadItems() {
    auto* services = Zerezore3V::ItemServicesCenter::Instance();
    // Named first: a temporary task inside the awaited expression would be destroyed twice by this compiler.
    engine::Task<std::vector<Item>> load =
        category == ShopCategory::Toy ? services->ShopToyItems() : services->ShopFoodItems();
    const auto items = co_await load;
    // An empty page is a list that could not be loaded (the failure dialog has shown).
    if (items.empty()) {
        // The ready flags stay false on this path, so BuildWhenReady builds nothing before the
        // closed shop is destroyed.
        LoadFailed();
        co_return;
    }
    // A repeated id keeps its first record, as the inventory does.
    for (const Item& item : items)
        if (item && !itemDictAll.contains(item->_id)) itemDictAll.insert_or_assign(item->_id, item);
    StartTask(LoadUserItems());
    isGetAllItemReady = true;
}

engine::Task<> ShopPopUpService::LoadUserItems() {
    const auto owned = co_await Zerezore3V::ItemServicesCenter::Instance()->InventoryItems();
    for (auto& [id, item] : itemDictAll) {
        for (const auto& entry : owned) {
            // The first owned record with the id counts; an item without one keeps its former
            // count. With the limit at 999, an amount of 999 sets isItemFull and 998 does not.
            if (!entry || entry->item_id != id) continue;
            item->userHaveItem = entry->amount;
            item->isItemFull = entry->amount >= limitItemCount;
            break;
        }
    }
    // Has to come after the loop: for an item whose id is a currency's name, LoadCoins replaces
    // the owned count with the balance.
    StartTask(LoadCoins());
    isGetUserItemReady = true;
}

engine::Task<> ShopPopUpService::LoadCoins() {
    userCoins.clear();
    const auto coins = co_await Zerezore3V::ItemServicesCenter::Instance()->Currencies();
    for (const auto& coin : coins)
        if (coin) userCoins.push_back(*coin);
    isGetUserCoinsReady = true;
    // No balances at all are recorded as 0 jewels, so the page shows 0 and CheckItemCanbuy has a
    // balance to compare with.
    if (userCoins.empty()) coinsUserDict.insert_or_assign("jewel", 0);
    // Every load records the balances it read, so the page ends at the balance after a purchase.
    for (const CurrencyCoin& coin : userCoins) {
        coinsUserDict.insert_or_assign(coin.name, coin.amount);
        if (auto found = itemDictAll.find(coin.name); found != itemDictAll.end())
            found->second->userHaveItem = coin.amount;
    }
    const auto jewel = coinsUserDict.find("jewel");
    if (jewel != coinsUserDict.end() && coinText[Page(category)])
        coinText[Page(category)]->text(std::to_string(jewel->second));
}

void ShopPopUpService::LoadFailed() {
    if (auto* loading = LoadingPanel::Instance()) loading->Hide();
    Close();
}

engine::IEnumerator ShopPopUpService::BuildWhenReady() {
    co_await engine::WaitUntil([this] { return IsGameReady(); });
    BuildPage();
}

void ShopPopUpService::BuildPage() {
    CheckItemCanbuy([this] {
        const std::size_t page = Page(category);
        // Cells are made once: with itemInShopObj already filled, a second pass only shows the
        // panel again.
        if (itemInShopObj.empty() && objItem[page] && categoryPanel[page]) {
            for (const auto& [id, item] : itemDictAll) {
                const auto icon =
                    PlayRoomDataBase::IsLive() ? PlayRoomDataBase::Instance()->GetSpriteItem(item->item_code) : nullptr;
                engine::GameObject* cell = engine::Object::Instantiate(objItem[page], categoryPanel[page]->transform());
                cell->SetActive(true);
                // Has to precede InitItem, which reads the item code from the object's name.
                cell->name(item->item_code);
                if (auto* shopItem = cell->GetComponent<ShopPopUpItem>()) shopItem->InitItem(id, icon);
                itemInShopObj.emplace_back(cell);
            }
        }
        Shown(shopPanel[page], true);
        PlaySFX(ShopSoundType::shop_select);
        if (auto* loading = LoadingPanel::Instance()) loading->Hide();
    });
}

// Recomputes isCanBuy for the page's items; one affordable price entry is enough. With 50 jewels,
// a price of 40 jewels gives true and one of 60 gives false. With no balances recorded the flags
// stay as they are, and the callback is passed on in either case.
void ShopPopUpService::CheckItemCanbuy(const std::function<void()>& callback) {
    if (!coinsUserDict.empty()) {
        for (auto& [id, item] : itemDictAll) {
            item->isCanBuy = false;
            for (const CurrencyCoin& entry : item->price) {
                const auto balance = coinsUserDict.find(entry.name);
                if (balance != coinsUserDict.end() && balance->second >= entry.amount) item->isCanBuy = true;
            }
        }
    }
    QuorSafetyAction::SafeInvoke(callback);
}

// Parses the label itself, so the price checks use the number on the page. The value stays 0 when
// the text does not begin with a number or the number does not fit 32 bits; "120" gives 120.
std::int32_t ShopPopUpService::ShownBalance() const {
    const engine::Text* text = coinText[Page(category)].get();
    if (!text) return 0;
    const std::string& shown = text->text();
    std::int32_t value = 0;
    std::from_chars(shown.data(), shown.data() + shown.size(), value);
    return value;
}

bool ShopPopUpService::CheckPurchaseItem(float priceItem) const {
    return priceItem <= static_cast<float>(ShownBalance());
}

ShopPopUpService::Item ShopPopUpService::GetItemByID(const std::string& itemId) const {
    const auto found = itemDictAll.find(itemId);
    return found == itemDictAll.end() ? nullptr : found->second;
}

// Only asks: Buy starts when the panel answers true. The balance is tested here as well, since a
// caller need not have gone through CheckPurchaseItem.
void ShopPopUpService::PurchaseItem(const std::string& itemId, float priceItem) {
    if (static_cast<float>(ShownBalance()) < priceItem) return;
    const Item item = GetItemByID(itemId);
    ItemConfirmScript* confirm = itemConfirmScripts[Page(category)].get();
    if (!item || !confirm) return;
    itemBuyAllList.push_back(itemId);
    // Closing by the button is blocked while the question is open, so each answer has to lead to a
    // path that enables it again or closes the shop.
    Enable(closePanel, false);
    // Read now, because Buy starts LoadUserItems, which can rewrite the count before the purchased
    // panel gets it.
    const std::int32_t ownedBefore = item->userHaveItem;
    confirm->ShowConfirmPanel(itemId, priceItem, [this, itemId, priceItem, ownedBefore](bool answer) {
        if (answer) StartTask(Buy(itemId, priceItem, ownedBefore));
        else OnConfirmAnswer(itemId, priceItem, false);
    });
}

// Handles the refusal: its one caller passes false, and a yes goes to Buy instead.
void ShopPopUpService::OnConfirmAnswer(const std::string& /*itemId*/, float /*priceItem*/, bool /*answer*/) {
    Enable(closePanel, true);
    PlaySFX(ShopSoundType::cancel);
    if (auto* confirm = itemConfirmScripts[Page(category)].get()) confirm->HideConfirmPanel();
    if (isInPlayRoom && PlayRoomDataBase::IsLive()) PlayRoomDataBase::Instance()->callbackUpdate.Invoke();
}

// The id is taken by value, so the coroutine keeps its own copy across co_await; a reference to
// the panel callback's string could dangle by then.
engine::Task<> ShopPopUpService::Buy(std::string itemId, float priceItem, std::int32_t ownedBefore) {
    const bool bought = co_await Zerezore3V::ItemServicesCenter::Instance()->PurchaseItem(itemId, 1);
    ItemConfirmScript* confirm = itemConfirmScripts[Page(category)].get();
    if (!bought) {
        // A refused purchase counts nothing: the child is told and may close the shop.
        if (confirm) confirm->HideConfirmPanel();
        Enable(closePanel, true);
        VorlexDialog::Show(VorlexDialog::Type::NoneTitle, StringExtension::Translate("shop_purchase_failed"),
                           VorlexDialog::ButtonType::SubmitOnly, {}, {});
        co_return;
    }
    // Has to be tested before the increment, which creates the key. Buying the same toy twice
    // leaves one entry in itemBuyfilterList and a count of 2 in itemBuyDict.
    if (!itemBuyDict.contains(itemId)) itemBuyfilterList.push_back(itemId);
    ++itemBuyDict[itemId];
    const Item item = GetItemByID(itemId);
    if (item) AnalyticsManager::Instance()->TrackPayRewardItem(item->name, 1);
    StartTask(LoadUserItems());
    PlaySFX(ShopSoundType::buy);
    StartCoroutine(CountDown(static_cast<std::int32_t>(priceItem)));
    if (confirm) confirm->HideConfirmPanel();
    // With a BuyFinish callback the shop closes after one successful purchase and skips the
    // purchased panel.
    if (BuyFinish) {
        Close();
        co_return;
    }
    if (confirm) confirm->ShowItemPurchasePanel(ownedBefore, [this](bool answer) { OnPurchasedAnswer(answer); });
}

// With a balance of 120 and a price of 30, "-30" grows for 0.3 s and the balance then becomes 90.
// The new value is computed before the wait, so a balance LoadCoins writes meanwhile is not
// lowered a second time.
engine::IEnumerator ShopPopUpService::CountDown(std::int32_t price) {
    const std::size_t page = Page(category);
    const std::int32_t lowered = ShownBalance() - price;
    engine::Text* minus = nullptr;
    // The template's label is only a model for place, size, font size and colour; a temporary
    // label beside it is animated and then destroyed.
    if (const engine::Text* shape = minusCoins[page].get()) {
        auto* rect = static_cast<engine::RectTransform*>(shape->transform());
        minus = QuorUI::MakeText("MinusCoins(Clone)", rect->parent(),
                                 QuorUI::At(rect->anchoredPosition(), rect->sizeDelta()), "-" + std::to_string(price));
        minus->fontSize(shape->fontSize());
        minus->color(shape->color());
        QuorTweenEctensions::TweenRectTrans(static_cast<engine::RectTransform*>(minus->transform()), Quor::Rtype::Scale,
                                            EasingType::Linear, {0.0f, 0.0f}, {kMinusScale, kMinusScale},
                                            kCounterSeconds, 0.0f, {});
    }
    const engine::Ref<engine::GameObject> shown(minus ? minus->gameObject() : nullptr);
    co_await engine::WaitForSeconds(kCounterSeconds);
    if (coinText[page]) coinText[page]->text(std::to_string(lowered));
    if (shown) Destroy(shown.get());
}

void ShopPopUpService::OnPurchasedAnswer(bool answer) {
    if (!answer) {
        Enable(closePanel, true);
        return;
    }
    if (auto* bar = NewShopUI::UITab::Instance()) {
        bar->SetIsShow(0.0f, {});
        bar->InventoryTab(category == ShopCategory::Food);
        bar->ToyTab(category == ShopCategory::Toy);
    }
    Close();
}

void ShopPopUpService::Close() {
    // A second call, for instance from the close button during the delay, must not report the
    // purchases again or start another destruction.
    if (closing) return;
    closing = true;
    SoundManager::Current().PlaySound("SFX_ClickCancel");
    const auto hideBadges = [this] {
        for (const auto& cell : itemInShopObj)
            if (cell)
                if (auto* item = cell->GetComponent<ShopPopUpItem>(); item && item->IconAlert())
                    item->IconAlert()->SetActive(false);
        isDestroy = true;
    };
    if (isInPlayRoom) {
        // One report per item with its total, since the list holds an id once: two units of one
        // toy give a single call with 2.
        for (const std::string& id : itemBuyfilterList)
            if (const Item item = GetItemByID(id))
                Zerezore3V::QuestDataManager::Instance()->DoBuyItem(item->item_code, itemBuyDict[id]);
        if (InventoryTab* inventory = InventoryTab::Instance()) {
            // The callback uses this shop, and hideBadges sets isDestroy, so the shop lives until
            // Init calls back. Without an inventory hideBadges runs at once.
            inventory->Init([this, hideBadges] {
                InventoryTab* rebuilt = InventoryTab::Instance();
                for (std::size_t i = 0; rebuilt && i < rebuilt->CellCount(); ++i) {
                    InventoryItem* cell = rebuilt->Cell(i);
                    if (cell && cell->iconAlert && cell->iconAlert->activeSelf()) {
                        rebuilt->SetAlertItem(cell->itemInfo.item_code);
                        break;
                    }
                }
                hideBadges();
            });
        } else {
            hideBadges();
        }
        QuorSafetyAction::SafeInvoke(refreshGemText);
        if (PlayRoomDataBase::IsLive()) PlayRoomDataBase::Instance()->shopActionUpdate.Invoke(true);
        if (::CameraOverMove::IsLive()) ::CameraOverMove::Instance()->isCameraMoveAble = true;
    } else {
        hideBadges();
    }
    if (BuyFinish) BuyFinish(itemBuyAllList);
    StartCoroutine(DestroyWhenDone());
}

engine::IEnumerator ShopPopUpService::DestroyWhenDone() {
    // The 0.5 s are longer than CountDown's 0.3 s, so a countdown started by the purchase that
    // closes the shop can finish. The wait for isDestroy then keeps the object until hideBadges
    // has run.
    co_await engine::WaitForSeconds(kDestroyDelay);
    co_await engine::WaitUntil([this] { return isDestroy; });
    Destroy(gameObject());
}

void ShopPopUpService::SetAlertItem(const std::string& itemCode) {
    for (const auto& cell : itemInShopObj) {
        auto* item = cell ? cell->GetComponent<ShopPopUpItem>() : nullptr;
        // Compares the stored code, because InitItem has extended the object's name and it no
        // longer equals the bare code.
        if (!item || item->ItemCode() != itemCode) continue;
        if (item->IconAlert()) item->IconAlert()->SetActive(true);
        ScrollToIndex(FindObjectIndex(cell.get()));
        return;
    }
}

std::int32_t ShopPopUpService::FindObjectIndex(const engine::GameObject* target) const {
    return ShopLayout::ChildIndex(scrollRect ? scrollRect->content() : nullptr, target);
}

void ShopPopUpService::ScrollToIndex(std::int32_t targetIndex) {
    engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
    // Also catches the -1 that FindObjectIndex gives for an object outside the row.
    if (!content || targetIndex < 0 || targetIndex >= content->childCount()) {
        engine::Debug::LogError("Invalid target index");
        return;
    }
    if (targetIndex == 1 || targetIndex == 2) return;
    content->anchoredPosition({-kCellStep * static_cast<float>(std::abs(2 - targetIndex)), 0.0f});
}

void ShopPopUpService::PlaySFX(ShopSoundType typeSfx) {
    if (!shopSFX) return;
    const std::string key = engine::EnumName(typeSfx);
    try {
        // The key is the enumerator's name, so the sound set needs an entry for each name played;
        // a lookup that throws out_of_range costs a warning and the sound, not the action around
        // it.
        SoundManager::Current().PlaySound(shopSFX->GetSound(key));
    } catch (const std::out_of_range&) {
        engine::Debug::LogWarning("The shop has no sound " + key);
    }
}

} // namespace PlayRoom
