/*
 * Runs the two panels of a purchase and hands the child's answers to the caller's callbacks.
 * ShowConfirmPanel fills in the item on both panels, so it has to come before
 * ShowItemPurchasePanel, which adds only the count. Neither answer closes the confirmation panel:
 * the caller does that with HideConfirmPanel, and before showing the purchased panel, since both
 * share one dimmer.
 */
#include "playroom/room/shop/ItemConfirmScript.h"

#include "backend/localization/StringExtension.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "playroom/room/PlayRoomDataBase.h"
#include "playroom/room/shop/ShopPopUpService.h"

#include <utility>

namespace PlayRoom {
namespace {

void Shown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void ItemConfirmScript::Awake() {
    const auto answer = [this](const engine::Ref<engine::Button>& button, bool value) {
        if (!button) return;
        button->onClick().AddListener(this, [this, button, value] {
            // Switched off before the callback runs, so a second tap cannot send the same answer
            // twice; ShowConfirmPanel switches it on again.
            button->interactable(false);
            QuorSafetyAction::SafeInvoke(OnBuyItem, value);
        });
    };
    answer(confirmButton, true);
    answer(cancelButton, false);
    // Both buttons of the purchased panel answer the same callback: this one with true and without
    // hiding anything, the close button with false once panel and dimmer are hidden.
    if (checkInventory)
        checkInventory->onClick().AddListener(this, [this] { QuorSafetyAction::SafeInvoke(OnShowItemPurchase, true); });
    if (closeShowItemPanel)
        closeShowItemPanel->onClick().AddListener(this, [this] {
            Shown(itemPurchasePanel, false);
            Shown(alpha, false);
            QuorSafetyAction::SafeInvoke(OnShowItemPurchase, false);
        });
}

void ItemConfirmScript::ShowConfirmPanel(const std::string& itemId, float price, Answer answer) {
    ShopPopUpService* shop = ShopPopUpService::Instance();
    const auto item = shop ? shop->GetItemByID(itemId) : nullptr;
    if (item) {
        const auto icon = PlayRoomDataBase::Instance()->GetSpriteItem(item->item_code);
        if (itemConfirmImage) itemConfirmImage->sprite(icon);
        if (itemPurchaseImage) itemPurchaseImage->sprite(icon);
        const std::string name = StringExtension::Translate("shop_item_" + item->name);
        if (itemConfirmText) itemConfirmText->text(StringExtension::Translate(purchase) + " " + name + "?");
        if (itemPurchaseText) itemPurchaseText->text(name + "!");
    }
    // The cast drops the fraction: 120.9 shows as 120.
    if (itemConfirmPriceText) itemConfirmPriceText->text(std::to_string(static_cast<int>(price)));
    OnBuyItem = std::move(answer);
    if (confirmButton) confirmButton->interactable(true);
    if (cancelButton) cancelButton->interactable(true);
    // The purchased panel's close button stays off until ShowItemPurchasePanel has stored the
    // callback it answers to.
    if (closeShowItemPanel) closeShowItemPanel->interactable(false);
    Shown(alpha, true);
    Shown(confirmPurchasePanel, true);
}

void ItemConfirmScript::HideConfirmPanel() {
    Shown(confirmPurchasePanel, false);
    Shown(alpha, false);
}

void ItemConfirmScript::ShowItemPurchasePanel(std::int32_t countItem, Answer answer) {
    OnShowItemPurchase = std::move(answer);
    // With 2 owned before the purchase, the text reads x3.
    if (itemCountText) itemCountText->text("x" + std::to_string(countItem + 1));
    if (closeShowItemPanel) closeShowItemPanel->interactable(true);
    Shown(alpha, true);
    Shown(itemPurchasePanel, true);
}

} // namespace PlayRoom
