#include "playroom/room/shop/UITab.h"

#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "playroom/room/shop/InventoryItem.h"
#include "playroom/room/shop/InventoryTab.h"
#include "playroom/room/shop/ShopPopUpService.h"

#include "engine/core/Debug.h"
#include "engine/ui/PointerEventData.h"

#include <utility>

namespace NewShopUI {
namespace {

engine::Ref<UITab> current;

void Shown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches off the images of the button and of its direct children, so that it does not show.
void HideImages(const engine::Ref<engine::Button>& button) {
    if (!button) return;
    engine::Transform* root = button->transform();
    if (auto* image = root->gameObject()->GetComponent<engine::Image>()) image->enabled(false);
    for (int i = 0; i < root->childCount(); ++i)
        if (auto* image = root->GetChild(i)->gameObject()->GetComponent<engine::Image>()) image->enabled(false);
}

} // namespace

UITab* UITab::Instance() { return current.get(); }

void UITab::Awake() { current = this; }

void UITab::OnDestroy() {
    if (current.get() == this) current.reset();
}

void UITab::Start() {
    Hide();
    if (LocalDataPlayer::ActiveWexa() && inventoryButton) Destroy(inventoryButton->gameObject());
    if (inventoryButton)
        inventoryButton->onClick().AddListener(this, [this] { ShowInventory(PlayRoom::ShopCategory::Food); });
    if (shopButton) shopButton->onClick().AddListener(this, [this] { ShowShopToy(); });
    if (inventoryTabButton)
        inventoryTabButton->onClick().AddListener(this, [this] {
            SoundManager::Current().PlaySound("MicPopup");
            InventoryTab(true);
            ToyTab(false);
        });
    if (toyTabButton)
        toyTabButton->onClick().AddListener(this, [this] {
            SoundManager::Current().PlaySound("MicPopup");
            InventoryTab(false);
            ToyTab(true);
        });
    if (closeTab) closeTab->onClick().AddListener(this, [this] { SetIsShow(0.0f, {}); });
    if (closeButtonScreen) closeButtonScreen->onClick().AddListener(this, [this] { SetIsShow(0.0f, {}); });
    if (LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode()) {
        HideImages(shopButton);
        if (!LocalDataPlayer::ActiveWexa()) HideImages(inventoryButton);
    }
}

void UITab::ShowInventory(PlayRoom::ShopCategory category) {
    SetIsShow(0.0f, {});
    InventoryTab(category != PlayRoom::ShopCategory::Toy);
    ToyTab(category == PlayRoom::ShopCategory::Toy);
}

void UITab::ShowShopToy() { PlayRoom::ShopPopUpService::Open(PlayRoom::ShopCategory::Toy, {}); }

void UITab::SetIsShow(float delay, std::function<void()> callback) {
    if (isShow) {
        SoundManager::Current().PlaySound("SFX_SlideIn");
        Hide();
        return;
    }
    SoundManager::Current().PlaySound("SFX_SlideOut");
    Show(delay, std::move(callback));
    isShow = true;
}

void UITab::Show(float delay, std::function<void()> callback) {
    Shown(newPanelObj, true);
    if (!uiTabPanel) return;
    const engine::Vector2 from = uiTabPanel->anchoredPosition();
    QuorTweenEctensions::TweenRectTrans(uiTabPanel.get(), Quor::Rtype::AnchoredPosition, EasingType::Linear, from,
                                        {from.x, kShownY}, kSlideSeconds, delay,
                                        [this, callback = std::move(callback)] {
                                            if (closeButtonScreen) closeButtonScreen->gameObject()->SetActive(true);
                                            Shown(dropPanel, true);
                                            QuorSafetyAction::SafeInvoke(callback);
                                        });
}

void UITab::Hide() {
    isShow = false;
    if (inventoryTab) inventoryTab->ResetAlertItem();
    if (closeButtonScreen) closeButtonScreen->gameObject()->SetActive(false);
    Shown(dropPanel, false);
    if (!uiTabPanel || !uiTabPanel->gameObject()->activeInHierarchy()) return;
    const engine::Vector2 from = uiTabPanel->anchoredPosition();
    QuorTweenEctensions::TweenRectTrans(uiTabPanel.get(), Quor::Rtype::AnchoredPosition, EasingType::Linear, from,
                                        {from.x, kHiddenY}, kSlideSeconds, 0.0f, [this] {
                                            // A bar opened again during the slide stays open.
                                            if (isShow) return;
                                            Shown(newPanelObj, false);
                                            InventoryTab(true);
                                            ToyTab(false);
                                        });
}

void UITab::InventoryTab(bool isTab) {
    if (isTab) {
        Shown(tabContentInventory, true);
        if (tabContent) tabContent->color(colorInventory);
        return;
    }
    if (inventoryTab) inventoryTab->NewHide();
    Shown(tabContentInventory, false);
}

void UITab::ToyTab(bool isTab) {
    if (isTab) {
        if (inventoryTab) inventoryTab->ResetScroll();
        Shown(tabContentShop, true);
        if (tabContent) tabContent->color(colorShop);
        return;
    }
    Shown(tabContentShop, false);
}

void UITab::ShowHideInventoryBottom(bool isShow) {
    if (!inventoryButton) return;
    auto* rect = static_cast<engine::RectTransform*>(inventoryButton->transform());
    const engine::Vector2 from = rect->anchoredPosition();
    const engine::Vector2 to{isShow ? kButtonShownX : kButtonHiddenX, from.y};
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::EaseOutQuart, from, to,
                                        kButtonSlideSeconds, 0.0f,
                                        [rect = engine::Ref<engine::RectTransform>(rect), to] {
                                            if (rect) rect->anchoredPosition(to);
                                        });
}

void DropPanel::OnDrop(engine::PointerEventData& eventData) {
    engine::GameObject* dragged = eventData.pointerDrag();
    auto* cell = dragged ? dragged->GetComponent<InventoryItem>() : nullptr;
    if (!cell) return;
    cell->IsDrop(true);
    engine::Debug::Log("Inven Drop");
}

} // namespace NewShopUI
