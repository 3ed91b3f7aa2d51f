/*
 * Ties a toggle to two buttons: while enabled it listens to the toggle's value and cross-fades the
 * buttons' canvas groups, and it hands clicks and submits on to both buttons. The fades follow the
 * value change, not the tap itself. OnEnable and OnDisable pair up through valueListener_, where 0
 * means not subscribed.
 */
#include "foundation/ui/EffectToggleSwitchButton.h"

#include "foundation/ui/ButtonAnimation.h"
#include "foundation/utility/QuorTweenEctensions.h"

namespace {

void Fade(engine::CanvasGroup* group, float to, float duration) {
    // Starts from the group's present alpha, so a toggle flipped back in mid-fade continues from
    // there without a jump.
    if (group) QuorTweenEctensions::TweenAlpha(group, group->alpha(), to, duration, 0.0f, EasingType::Linear, nullptr);
}

} // namespace

void EffectToggleSwitchButton::OnEnable() {
    if (!targer) targer = GetComponent<engine::Toggle>();
    if (targer) valueListener_ = targer->onValueChanged.AddListener([this](bool isOn) { PlayEffect(isOn, false); });
    // The current value is not shown here: the buttons keep what the scene set.
    if (activeButton) actCanvasGroup = AnimatedControls::LetInputThrough(activeButton->gameObject());
    if (disableButton) disCanvasGroup = AnimatedControls::LetInputThrough(disableButton->gameObject());
}

void EffectToggleSwitchButton::OnDisable() {
    if (targer && valueListener_ != 0) targer->onValueChanged.RemoveListener(valueListener_);
    // Cleared so that a later disable does not remove the same id again.
    valueListener_ = 0;
}

void EffectToggleSwitchButton::PlayEffect(bool isOn, bool instant) {
    const float duration = instant ? 0.0f : kFadeDuration;
    Fade(actCanvasGroup.get(), isOn ? 1.0f : 0.0f, duration);
    Fade(disCanvasGroup.get(), isOn ? 0.0f : 1.0f, duration);
}

void EffectToggleSwitchButton::OnPointerClick(engine::PointerEventData& eventData) {
    for (ButtonAnimation* button : {activeButton.get(), disableButton.get()}) AnimatedControls::TapPart(button, eventData);
}

void EffectToggleSwitchButton::OnSubmit(engine::BaseEventData& eventData) {
    for (ButtonAnimation* button : {activeButton.get(), disableButton.get()})
        if (button) button->OnSubmit(eventData);
}
