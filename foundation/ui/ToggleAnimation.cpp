/*
 * Extends the base toggle with a highlight that is prepared on enable and moved on each click.
 */
#include "foundation/ui/ToggleAnimation.h"

#include "foundation/ui/ButtonAnimation.h"

#include "engine/ui/PointerEventData.h"

void ToggleAnimation::OnEnable() {
    engine::Toggle::OnEnable();
    // Without a highlight the toggle keeps the transition it was configured with.
    if (!highlight) return;
    transition(Transition::Animation);
    AnimatedControls::SquareHighlight(highlight.get(), rectTransform());
}

void ToggleAnimation::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Toggle::OnPointerClick(eventData);
    if (highlight) highlight->position({eventData.position().x, eventData.position().y, 0.0f});
}
