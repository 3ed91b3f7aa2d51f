/*
 * Connects a stepped scroll view to its sounds: Awake finds the step component and listens to it,
 * and Start adds the drag sound.
 */
#include "home/islands/SetSoundScrolling.h"

#include "foundation/ui/ScrollRectStep.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorEngineEventExtensions.h"
#include "foundation/utility/QuorFunction.h"

#include "engine/core/GameObject.h"

void SetSoundScrolling::Awake() {
    scrollRectStep = QuorFunction::GetComponentExtensions<Quor::Core::Component::ScrollRectStep>(gameObject(), true);
    scrollRectStep->OnNextStep.AddListener([this] { SoundEffect(); });
}

void SetSoundScrolling::Start() {
    // The flag is read once here, so changing it later has no effect.
    if (swipe)
        QuorEngineEventExtensions::EventTrigger(this, engine::EventTriggerType::BeginDrag,
                                                [](engine::BaseEventData&) { QuorUI::PlayNamedSound("Swipe"); });
}

void SetSoundScrolling::SetStep(std::int32_t step) {
    // Does nothing until Awake has found the component.
    if (scrollRectStep) scrollRectStep->SetStep(step);
}
