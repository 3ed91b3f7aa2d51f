#pragma once
#include "engine/media/AnimatorRuntime.h"

#include <cstdint>

namespace engine {

class Animator;

// Script attached to an animator state (Animator::AddStateMachineBehaviour): told when the
// state is entered, on every animator update while it plays, and when it is left.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int32_t layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int32_t layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int32_t layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
};

} // namespace engine
