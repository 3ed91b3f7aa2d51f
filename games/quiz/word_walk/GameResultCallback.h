#pragma once
#include "engine/media/components/StateMachineBehaviour.h"

namespace WordWalk {

// On the mascot's attack and lose turns: when the turn is left, the race's
// controller goes on (the next question after a win, another try after a loss).
class GameResultCallback : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int32_t layerIndex) override;
};

} // namespace WordWalk
