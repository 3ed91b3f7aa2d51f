#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AnimationEventReceiver.h"

#include <memory>

namespace WordWalk {

class MovementController;

// Relays the animation events of a mascot model to the race's controller.
class AnimationEvent : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    engine::Ref<MovementController> mc;             // given when the model is shown
    std::shared_ptr<engine::AudioClip> jumpingClip; // set on the template

    AnimationEvent();

    void OnTurnLeft();
    void OnTurnRight();
    void OnEndTurnRight() {}
    void Jumping();
};

} // namespace WordWalk
