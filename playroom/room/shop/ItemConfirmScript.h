#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace PlayRoom {

// The coin shop's confirmation panel (buy this item?) and purchased panel (you have n) of
// one page, over a dimmer.
class ItemConfirmScript : public engine::MonoBehaviour {
public:
    using Answer = std::function<void(bool)>;

    std::string purchase = "shop_purchase";
    // Set on the template.
    engine::Ref<engine::GameObject> alpha;
    engine::Ref<engine::GameObject> confirmPurchasePanel;
    engine::Ref<engine::GameObject> itemPurchasePanel;
    engine::Ref<engine::Image> itemConfirmImage;
    engine::Ref<engine::Image> itemPurchaseImage;
    engine::Ref<engine::Text> itemConfirmText;
    engine::Ref<engine::Text> itemConfirmPriceText;
    engine::Ref<engine::Text> itemPurchaseText;
    engine::Ref<engine::Text> itemCountText;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Button> checkInventory;
    engine::Ref<engine::Button> closeShowItemPanel;

    Answer OnBuyItem;
    Answer OnShowItemPurchase;

    void ShowConfirmPanel(const std::string& itemId, float price, Answer answer);
    void HideConfirmPanel();
    // countItem: how many the child owned before this purchase.
    void ShowItemPurchasePanel(std::int32_t countItem, Answer answer);

protected:
    void Awake() override;
};

} // namespace PlayRoom
