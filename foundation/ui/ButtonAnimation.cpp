/*
 * Spreads one tap over several animated buttons. The composites collect their parts in Start and
 * make them transparent to pointers, so the touch lands on the composite, which then passes it to
 * each part as a click followed by a submit.
 */
#include "foundation/ui/ButtonAnimation.h"

#include "foundation/utility/QuorFunction.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace AnimatedControls {

void SquareHighlight(engine::RectTransform* highlight, const engine::RectTransform* control) {
    const engine::Rect area = control->rect();
    const float side = std::max(area.width, area.height);
    // A control of 200 by 80 gets a highlight of 200 by 200.
    highlight->sizeDelta({side, side});
}

engine::CanvasGroup* LetInputThrough(engine::GameObject* object) {
    auto* group = QuorFunction::GetComponentExtensions<engine::CanvasGroup>(object, true);
    group->blocksRaycasts(false);
    return group;
}

void TapPart(ButtonAnimation* part, engine::PointerEventData& eventData) {
    if (!part) return;
    // Both calls are virtual, so a part that is itself a composite passes the click on to its own
    // parts.
    part->OnPointerClick(eventData);
    part->OnSubmit(eventData);
}

} // namespace AnimatedControls

namespace {

void TapParts(const std::vector<engine::Ref<ButtonAnimation>>& parts, engine::PointerEventData& eventData) {
    // Parts are held as references, and one destroyed since Start arrives as null and is skipped
    // by TapPart.
    for (const auto& part : parts) AnimatedControls::TapPart(part.get(), eventData);
}

void AddActiveParts(engine::GameObject* under, std::vector<engine::Ref<ButtonAnimation>>& parts) {
    for (ButtonAnimation* part : under->GetComponentsInChildren<ButtonAnimation>(false)) parts.emplace_back(part);
}

} // namespace

void ButtonAnimation::OnEnable() {
    engine::Button::OnEnable();
    if (transition() != Transition::Animation) transition(Transition::Animation);
    // Measured on each enable, so a control resized while disabled gets a fitting highlight when
    // it returns.
    if (highlight) AnimatedControls::SquareHighlight(highlight.get(), rectTransform());
}

// Kept apart from the virtual OnPointerClick so that the composite can do the same work before
// tapping its parts.
void ButtonAnimation::ClickAndMoveHighlight(engine::PointerEventData& eventData) {
    engine::Button::OnPointerClick(eventData);
    if (highlight) highlight->position(eventData.pointerPressRaycast().worldPosition);
}

void ButtonAnimation::OnPointerClick(engine::PointerEventData& eventData) { ClickAndMoveHighlight(eventData); }

void ButtonMultiAnimation::OnEnable() {
    // Only the parts animate: the composite shows no states of its own.
    if (transition() != Transition::None) transition(Transition::None);
}

void ButtonMultiAnimation::Start() {
    engine::Button::Start();
    subButtons.clear();
    // The search starts at the children, not at this object: the composite is a ButtonAnimation
    // too, and finding itself would make its click call itself without end.
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::GameObject* child = transform()->GetChild(i)->gameObject();
        AddActiveParts(child, subButtons);
        AnimatedControls::LetInputThrough(child);
    }
}

void ButtonMultiAnimation::OnPointerClick(engine::PointerEventData& eventData) {
    ClickAndMoveHighlight(eventData);
    TapParts(subButtons, eventData);
}

void MultiAnimation::Start() {
    subButtons.clear();
    // This class is not a ButtonAnimation, so searching from its own object cannot list itself.
    AddActiveParts(gameObject(), subButtons);
    for (const auto& part : subButtons) AnimatedControls::LetInputThrough(part->gameObject());
}

void MultiAnimation::OnPointerClick(engine::PointerEventData& eventData) {
    if (IsActive()) TapParts(subButtons, eventData);
}

void MultiAnimation::OnSubmit(engine::BaseEventData& eventData) {
    for (const auto& part : subButtons)
        if (part) part->OnSubmit(eventData);
}
