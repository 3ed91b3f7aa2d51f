#pragma once
#include "playroom/room/shop/ShopCategory.h"
#include "playroom/world/ShopRecords.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/json/OrderedMap.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class SFXData;

namespace PlayRoom {

class ItemConfirmScript;

// The coin shop: a pop-up page of the toys or the food with their jewel prices and the
// child's jewel balance. It loads the page's items, the owned counts and the balances in a
// chain behind the loading overlay, buys one unit at a time through the item services after
// a confirmation, counts the balance down and, on closing, hands the purchases to the quest
// tracker and the inventory. Every opening is a new object of the template, which destroys
// itself once closed.
class ShopPopUpService : public engine::MonoBehaviour {
public:
    enum class ShopSoundType : std::int32_t { buy = 0, cancel = 1, select = 2, shop_select = 3 };
    ENGINE_NESTED_ENUM_NAMES(ShopSoundType, {ShopSoundType::buy, "buy"}, {ShopSoundType::cancel, "cancel"},
                             {ShopSoundType::select, "select"}, {ShopSoundType::shop_select, "shop_select"})
    using BuyCallback = std::function<void(std::vector<std::string>)>;
    using Item = std::shared_ptr<ShopitemData>;

    static constexpr const char* kTemplate = "Prefabs/ShopPanelPopUp";
    static constexpr std::int32_t kLimitItemCount = 999;
    static constexpr float kCounterSeconds = 0.3f;
    static constexpr float kMinusScale = 1.5f;
    static constexpr float kDestroyDelay = 0.5f;
    static constexpr float kCellStep = 355.0f;

    // The open shop; none while none is open.
    static ShopPopUpService* Instance();
    static engine::ObjectTemplate Template();
    // Makes a shop of the template and opens it on the page.
    static ShopPopUpService* Open(ShopCategory category, BuyCallback callback);
    // What the playroom's interface refreshes its jewel display with when a shop closes.
    static inline std::function<void()> refreshGemText;

    ShopCategory category = ShopCategory::Toy;
    std::shared_ptr<SFXData> shopSFX;
    std::vector<CurrencyCoin> userCoins;
    std::vector<engine::Ref<engine::GameObject>> itemInShopObj;
    std::vector<std::string> itemBuyAllList;
    std::vector<std::string> itemBuyfilterList;
    engine::OrderedMap<std::string, std::int32_t> coinsUserDict;
    engine::OrderedMap<std::string, Item> itemDictAll;
    engine::OrderedMap<std::string, std::int32_t> itemBuyDict;
    BuyCallback BuyFinish;
    std::int32_t limitItemCount = kLimitItemCount;
    bool isInPlayRoom = false;
    bool isGetAllItemReady = false;
    bool isGetUserItemReady = false;
    bool isGetUserCoinsReady = false;
    bool isDestroy = false;

    // Set on the template, one entry per page.
    std::array<engine::Ref<engine::GameObject>, 2> shopPanel;
    std::array<engine::Ref<engine::GameObject>, 2> categoryPanel;
    std::array<engine::ObjectTemplate, 2> objItem;
    engine::Ref<engine::Button> closePanel;
    std::array<engine::Ref<engine::Text>, 2> coinText;
    std::array<engine::Ref<engine::Text>, 2> minusCoins;
    std::array<engine::Ref<ItemConfirmScript>, 2> itemConfirmScripts;
    std::array<engine::Ref<engine::ScrollRect>, 2> scrollRectPanel;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Canvas> shopPopUpCanvas;

    bool IsGameReady() const { return isGetAllItemReady && isGetUserItemReady && isGetUserCoinsReady; }
    engine::ScrollRect* ScrollRectPanel() const { return scrollRectPanel[Page(category)].get(); }

    void InitShop(ShopCategory shopCategory, BuyCallback callback);
    void PurchaseItem(const std::string& itemId, float priceItem);
    // Whether the price is at most the balance the page shows.
    bool CheckPurchaseItem(float priceItem) const;
    Item GetItemByID(const std::string& itemId) const;
    void SetAlertItem(const std::string& itemCode);
    std::int32_t FindObjectIndex(const engine::GameObject* target) const;
    void ScrollToIndex(std::int32_t targetIndex);
    void CheckItemCanbuy(const std::function<void()>& callback);
    void PlaySFX(ShopSoundType typeSfx);
    // The page's balance as shown.
    std::int32_t ShownBalance() const;
    // Closes the shop: the purchases go to the quest tracker and the inventory.
    void Close();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> LoadItems();
    engine::Task<> LoadUserItems();
    engine::Task<> LoadCoins();
    engine::Task<> Buy(std::string itemId, float priceItem, std::int32_t ownedBefore);
    engine::IEnumerator BuildWhenReady();
    engine::IEnumerator CountDown(std::int32_t price);
    engine::IEnumerator DestroyWhenDone();
    void BuildPage();
    void OnConfirmAnswer(const std::string& itemId, float priceItem, bool answer);
    void OnPurchasedAnswer(bool answer);
    // A load that brought nothing: the overlay goes and the shop closes.
    void LoadFailed();
    bool closing = false;
};

} // namespace PlayRoom
