/*
 * Every change of value goes through Set, which first settles it with the group, then starts the
 * fade and last raises the event. Membership follows the enabled state: a toggle registers with
 * its group on enable and leaves on disable.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetToggleGroup(group_.get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    // Passing false leaves group_ in place, so OnEnable can join the same group again.
    SetToggleGroup(nullptr, false);
    Selectable::OnDisable();
}

void Toggle::Start() { PlayEffect(true); }

void Toggle::SetToggleGroup(ToggleGroup* newGroup, bool setMemberValue) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    if (setMemberValue) group_ = newGroup;
    if (newGroup && IsActive()) {
        newGroup->RegisterToggle(this);
        if (isOn_) newGroup->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    isOn_ = value;
    ToggleGroup* toggleGroup = group_.get();
    // isOn_ already holds the new value here: switching off the only toggle on makes AnyTogglesOn
    // false, and without allowSwitchOff the value goes back to true.
    if (toggleGroup && toggleGroup->isActiveAndEnabled() && IsActive()) {
        // The last toggle on stays on unless the group allows none.
        if (isOn_ || (!toggleGroup->AnyTogglesOn() && !toggleGroup->allowSwitchOff())) {
            isOn_ = true;
            toggleGroup->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* check = graphic.get()) check->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    isOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

} // namespace engine
