#pragma once
#include "playroom/room/shop/ShopCategory.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>

class InventoryTab;

namespace NewShopUI {

// The bar at the bottom of the 3D playroom that opens the inventory and the coin shop: it
// slides in and out, switches between the inventory page (the food) and the toy page, and shows
// the drop area onto which inventory cells are dragged into the room.
class UITab : public engine::MonoBehaviour {
public:
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kShownY = 125.0f;
    static constexpr float kHiddenY = -200.0f;
    static constexpr float kButtonShownX = -72.0f;
    static constexpr float kButtonHiddenX = 72.0f;
    static constexpr float kButtonSlideSeconds = 1.0f;

    // The scene's bar; none without one.
    static UITab* Instance();

    // Set in the scene.
    engine::Ref<engine::GameObject> newPanelObj;
    engine::Ref<engine::Button> inventoryButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::RectTransform> uiTabPanel;
    engine::Ref<engine::Button> inventoryTabButton;
    engine::Ref<::InventoryTab> inventoryTab;
    engine::Ref<engine::Button> toyTabButton;
    engine::Ref<engine::Button> closeTab;
    engine::Ref<engine::Button> closeButtonScreen;
    engine::Ref<engine::GameObject> tabContentInventory;
    engine::Ref<engine::GameObject> tabContentShop;
    engine::Ref<engine::Image> tabContent;
    engine::Ref<engine::GameObject> dropPanel;
    engine::Ref<engine::Transform> afterDrag;
    engine::Color colorShop;
    engine::Color colorInventory;
    bool isShow = false;

    void ShowInventory(PlayRoom::ShopCategory category);
    void ShowShopToy();
    void SetIsShow(float delay, std::function<void()> callback);
    void Hide();
    void InventoryTab(bool isTab);
    void ToyTab(bool isTab);
    void ShowHideInventoryBottom(bool isShow);
    engine::Button* CloseButtonScreen() const { return closeButtonScreen.get(); }
    engine::GameObject* DropPanel() const { return dropPanel.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show(float delay, std::function<void()> callback);
};

// The tab bar's drop area: an inventory cell let go over it is marked as dropped.
class DropPanel : public engine::MonoBehaviour, public engine::IDropHandler {
public:
    void OnDrop(engine::PointerEventData& eventData) override;
};

} // namespace NewShopUI
