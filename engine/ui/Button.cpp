/*
 * Turns left clicks and submits into the click event; a submit also shows the pressed look until a
 * coroutine restores the current state.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    // Checked again because a listener run by Press may have deactivated the button.
    if (!IsActive() || !IsInteractable()) return;
    DoStateTransition(SelectionState::Pressed, false);
    StartCoroutine(FinishSubmit());
}

IEnumerator Button::FinishSubmit() {
    co_await WaitForSecondsRealtime(colors().fadeDuration);
    DoStateTransition(currentSelectionState(), false);
}

} // namespace engine
