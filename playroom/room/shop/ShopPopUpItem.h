#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace PlayRoom {

// One item of the coin shop's page: its icon, name and price in `priceName`'s currency,
// and the buy button that starts the purchase in the shop.
class ShopPopUpItem : public engine::MonoBehaviour {
public:
    // Set on the template.
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::Text> price;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::GameObject> iconAlert;
    std::string priceName = "jewel";

    std::string itemId;
    float priceValue = 0.0f;

    // Takes the item of the shop's page by its id; the object's name (its item code)
    // becomes the code, and the name then "code - item name".
    void InitItem(const std::string& id, std::shared_ptr<engine::Sprite> sprite);
    void GetItem();
    const std::string& GetItemID() const { return itemId; }
    const std::string& ItemCode() const { return itemCode; }
    engine::GameObject* IconAlert() const { return iconAlert.get(); }

private:
    std::string itemCode;
};

} // namespace PlayRoom
