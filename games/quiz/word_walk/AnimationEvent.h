#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AnimationEventReceiver.h"
#include "engine/physics3d/MouseOnColliders.h"

#include <memory>

namespace WordWalk {

class MovementController;

// Relays the animation events of a mascot or monster model to the race's
// controller; a tap on a monster asks the question again.
class AnimationEvent : public engine::MonoBehaviour,
                       public engine::AnimationEventReceiver,
                       public engine::IMouseHandler {
public:
    engine::Ref<MovementController> mc;             // given when the model is shown or made
    std::shared_ptr<engine::AudioClip> jumpingClip; // set on the template

    AnimationEvent();

    void OnTurnLeft();
    void OnTurnRight();
    void OnEndTurnRight() {}
    void Jumping();
    void AnimationShoot();

    void OnMouseUpAsButton() override;
};

} // namespace WordWalk
