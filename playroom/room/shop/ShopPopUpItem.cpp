/*
 * Fills one shop cell from the record the open shop keeps under the item's id, and turns a press
 * on the buy button into a purchase request. The price found while filling stays in priceValue, so
 * InitItem has to run before GetItem. A price above the shown balance ends in a dialog instead of
 * a purchase.
 */
#include "playroom/room/shop/ShopPopUpItem.h"

#include "backend/localization/StringExtension.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/VorlexDialog.h"
#include "playroom/room/shop/ShopPopUpService.h"

#include <string>

namespace PlayRoom {

void ShopPopUpItem::InitItem(const std::string& id, std::shared_ptr<engine::Sprite> sprite) {
    itemId = id;
    if (sprite && itemImage) itemImage->sprite(std::move(sprite));
    if (buyButton) {
        // A second call would otherwise add a second listener, and one press would ask for two
        // purchases.
        buyButton->onClick().RemoveAllListeners();
        buyButton->onClick().AddListener(this, [this] { GetItem(); });
    }
    // The name has to be the bare item code at this point, since it is extended below: "ball_01"
    // becomes "ball_01 - Ball".
    itemCode = gameObject()->name();
    ShopPopUpService* shop = ShopPopUpService::Instance();
    const auto item = shop ? shop->GetItemByID(itemId) : nullptr;
    if (!item) return;
    gameObject()->name(itemCode + " - " + item->name);
    if (itemName) itemName->text(StringExtension::Translate("shop_item_" + item->name));
    for (const CurrencyCoin& entry : item->price) {
        if (entry.name != priceName) continue;
        priceValue = static_cast<float>(entry.amount);
        if (price) price->text(std::to_string(entry.amount));
        break;
    }
}

void ShopPopUpItem::GetItem() {
    ShopPopUpService* shop = ShopPopUpService::Instance();
    if (!shop) return;
    if (!shop->CheckPurchaseItem(priceValue)) {
        VorlexDialog::Show(VorlexDialog::Type::NoneTitle, StringExtension::Translate(" coins not enough "),
                           VorlexDialog::ButtonType::SubmitOnly, {}, {});
        return;
    }
    SoundManager::Current().PlaySound("SFX_ClickOk");
    shop->PurchaseItem(itemId, priceValue);
}

} // namespace PlayRoom
