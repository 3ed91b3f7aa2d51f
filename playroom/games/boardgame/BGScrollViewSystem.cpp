/*
 * Polls the arrows' held flags once a frame and moves the scroll view by a fixed step for each one
 * held. The buttons only record pointer down and up; Update reads them, and all four directions go
 * through Nudge.
 */
#include "playroom/games/boardgame/BGScrollViewSystem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace {

// One step of the view along the axis (0 across, 1 up), taken while the view is not past the end
// the step goes towards.
void Nudge(engine::ScrollRect* view, int axis, float step) {
    if (!view) return;
    const float at = axis == 0 ? view->horizontalNormalizedPosition() : view->verticalNormalizedPosition();
    // Only the end ahead is tested: at 0.0 a step of -0.01 is still taken and gives -0.01, where
    // the next one is refused, while a step back up passes.
    if (step < 0.0f ? at < 0.0f : at > 1.0f) return;
    if (axis == 0) view->horizontalNormalizedPosition(at + step);
    else view->verticalNormalizedPosition(at + step);
}

} // namespace

void ScrollviewButton::OnPointerDown(engine::PointerEventData&) { isDown = true; }

void ScrollviewButton::OnPointerUp(engine::PointerEventData&) { isDown = false; }

void BGScrollViewSystem::Start() {
    // The component on this same object replaces any view set in the scene.
    scrollRect = GetComponent<engine::ScrollRect>();
    if (!scrollRect || scrollRect->verticalNormalizedPosition() != 0.0f) return;
    if (topButton) topButton->gameObject()->SetActive(false);
    if (botButton) botButton->gameObject()->SetActive(false);
}

void BGScrollViewSystem::Update() {
    if (!scrollRect) return;
    if (botButton && !botButton->gameObject()->activeSelf() && scrollRect->verticalNormalizedPosition() == 1.0f)
        botButton->gameObject()->SetActive(true);
    // Opposite arrows held together both act, so in mid-range their steps cancel out.
    if (Held(leftButton)) ScrollLeft();
    if (Held(rightButton)) ScrollRight();
    if (Held(botButton)) ScrollBottom();
    if (Held(topButton)) ScrollTop();
}

void BGScrollViewSystem::ScrollLeft() { Nudge(scrollRect.get(), 0, -scrollSpeed); }

void BGScrollViewSystem::ScrollRight() { Nudge(scrollRect.get(), 0, scrollSpeed); }

void BGScrollViewSystem::ScrollBottom() { Nudge(scrollRect.get(), 1, -scrollSpeed); }

void BGScrollViewSystem::ScrollTop() { Nudge(scrollRect.get(), 1, scrollSpeed); }

bool BGScrollViewSystem::Held(const engine::Ref<ScrollviewButton>& button) { return button && button->isDown; }
