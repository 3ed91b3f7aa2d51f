/*
 * Slides a panel between its resting place and one canvas height below it, with the shade and an
 * input blocker timed around the movement. Both directions measure the canvas, raise a blocker,
 * clear the shade at once and start a tween, whose end callback settles the final state and tells
 * the subclass through OnWhenActivePanel. The blocker raised for a movement is tracked in
 * panelBlock, while the static makers leave theirs to the caller.
 */
#include "foundation/ui/UIPanelBehaviour.h"

#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "foundation/utility/QuorUIExtensions.h"

#include "engine/core/LayerMask.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>
#include <utility>

engine::RectTransform* UIPanelBehaviour::m_rectTranfrom() const {
    return static_cast<engine::RectTransform*>(transform());
}

engine::Canvas* UIPanelBehaviour::RootCanvas() const {
    // The search runs down from the topmost ancestor and includes inactive objects, so a panel
    // that is still hidden can find its canvas.
    engine::Canvas* canvas = transform()->root()->gameObject()->GetComponentInChildren<engine::Canvas>(true);
    if (!canvas) throw std::logic_error(gameObject()->name() + ": a panel needs a canvas above it");
    return canvas;
}

float UIPanelBehaviour::CanvasHeight() const {
    return QuorUIExtensions::GetHeight(static_cast<engine::RectTransform*>(RootCanvas()->transform()));
}

void UIPanelBehaviour::RaiseBlocker() {
    engine::GameObject* blocker = CreateBlocker(RootCanvas(), kBlockerOrder);
    // Each blocker carries its own timer, so an earlier movement's timer never
    // takes away the blocker of a later one.
    engine::Object::Destroy(blocker, kBlockerLife);
}

void UIPanelBehaviour::Show() {
    // Measured first, so that a missing canvas throws before the panel has been changed in any
    // way.
    const float h = CanvasHeight();
    RaiseBlocker();
    gameObject()->SetActive(true);
    QuorUI::PlayNamedSound("SFX_SlideIn");
    TweenBlockScreen(blockScreen.get(), 0.0f, 0.0f);
    // The slide waits kSlideDelay before it moves, so the panel is put out of sight now; on a
    // canvas 720 high it starts at y = -720.
    m_rectTranfrom()->anchoredPosition({0.0f, -h});
    // Delay and slide take 0.1 + 1.0 = 1.1 s, so the blocker is gone 0.5 s before the panel
    // arrives, and the shade fades in only after that.
    QuorTweenEctensions::TweenRectTrans(m_rectTranfrom(), Quor::Rtype::AnchoredPosition, EasingType::EaseInOutQuart,
                                        {0.0f, -h}, {0.0f, 0.0f}, kSlideInTime, kSlideDelay,
                                        engine::BindTo(this, [this] {
                                            TweenBlockScreen(blockScreen.get(), 1.0f, kShadeFadeTime);
                                            OnWhenActivePanel(true);
                                        }));
}

void UIPanelBehaviour::Hide() { Hide(false, nullptr); }

void UIPanelBehaviour::Hide(bool isActive, std::function<void()> callback) {
    QuorUI::PlayNamedSound("SFX_SlideOut");
    if (!gameObject()->activeInHierarchy()) return;
    const float h = CanvasHeight();
    RaiseBlocker();
    TweenBlockScreen(blockScreen.get(), 0.0f, 0.0f);
    // Starting from the current position avoids a jump when the panel is not at rest. Delay and
    // slide take 0.1 + 0.5 = 0.6 s, which equals kBlockerLife, so changing one of these constants
    // means looking at the others.
    QuorTweenEctensions::TweenRectTrans(m_rectTranfrom(), Quor::Rtype::AnchoredPosition, EasingType::Linear,
                                        m_rectTranfrom()->anchoredPosition(), {0.0f, -h}, kSlideOutTime, kSlideDelay,
                                        engine::BindTo(this, [this, isActive, callback = std::move(callback)] {
                                            // The caller's callback may destroy the panel.
                                            engine::Ref<UIPanelBehaviour> self(this);
                                            // Runs while the panel is still active; the active
                                            // state and OnWhenActivePanel follow only if the panel
                                            // survives it.
                                            QuorSafetyAction::SafeInvoke(callback);
                                            if (!self) return;
                                            gameObject()->SetActive(isActive);
                                            OnWhenActivePanel(false);
                                        }));
}

engine::GameObject* UIPanelBehaviour::CreateBlocker(engine::Canvas* rootCanvas, int32_t orderLayer) {
    // panelBlock holds a single blocker, so the old one must go before the reference is
    // overwritten and can no longer reach it.
    DestoryBlocker();
    panelBlock = MakeBlocker(rootCanvas, orderLayer);
    return panelBlock.get();
}

engine::GameObject* UIPanelBehaviour::MakeBlocker(engine::Canvas* rootCanvas, int32_t orderLayer) {
    return MakeBlockerUnder(rootCanvas->transform(), orderLayer);
}

engine::GameObject* UIPanelBehaviour::MakeDimmingBlocker(engine::Transform* root, int32_t orderLayer,
                                                         std::function<void()> action) {
    engine::GameObject* blocker = MakeBlockerUnder(root, orderLayer);
    blocker->GetComponent<engine::Image>()->color({0.0f, 0.0f, 0.0f, 0.4f});
    auto* button = blocker->AddComponent<engine::Button>();
    // Without a transition the button does not tint the image, so the dimming keeps its 0.4 alpha
    // while pressed.
    button->transition(engine::Selectable::Transition::None);
    button->onClick().AddListener(std::move(action));
    return blocker;
}

engine::GameObject* UIPanelBehaviour::MakeBlockerUnder(engine::Transform* root, int32_t orderLayer) {
    engine::GameObject* blocker = engine::GameObject::CreateWith<engine::RectTransform>("Blocker");
    blocker->layer(engine::LayerMask::NameToLayer("UI"));
    auto* rect = static_cast<engine::RectTransform*>(blocker->transform());
    // With false the new object keeps its local values instead of its world placement, so it takes
    // on the parent's scale.
    rect->SetParent(root, false);
    rect->anchorMin({0.0f, 0.0f});
    rect->anchorMax({1.0f, 1.0f});
    rect->sizeDelta({0.0f, 0.0f});
    auto* canvas = blocker->AddComponent<engine::Canvas>();
    // A nested canvas follows its parent's order unless it overrides sorting; without this line
    // sortingOrder would have no effect.
    canvas->overrideSorting(true);
    canvas->sortingOrder(orderLayer);
    // A canvas needs a raycaster of its own for its graphics to receive pointer events.
    blocker->AddComponent<engine::GraphicRaycaster>();
    // Alpha 0 makes the image invisible, yet it remains a raycast target, and that is what catches
    // the touches.
    blocker->AddComponent<engine::Image>()->color({0.0f, 0.0f, 0.0f, 0.0f});
    return blocker;
}

void UIPanelBehaviour::TweenBlockScreen(engine::Graphic* graphic, float alpha, float duration) {
    if (graphic) graphic->CrossFadeAlpha(alpha, duration, false);
}

// The blocker's own timer may have removed it already; the reference then reads as empty and
// nothing is destroyed.
void UIPanelBehaviour::DestoryBlocker() {
    // Immediate, so that a panel never has two blockers, not even for a frame.
    if (panelBlock) engine::Object::DestroyImmediate(panelBlock.get());
    panelBlock = nullptr;
}

void UIPanelBehaviour::SoundClick(const std::string& name) { QuorUI::PlayNamedSound(name); }
