/*
 * Builds a two-state animator controller from a few names, and ties an object's visibility to one
 * state of its animator. The controller rests in Idle and moves to the second state on its one
 * parameter. Visibility is done by scale, through a behaviour that the animator calls when a state
 * is entered or left.
 */
#include "activities/tracing/spelling/SpellingParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/StateMachineBehaviour.h"

namespace SpellingParts {
namespace {

class ScaledByState : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int32_t) override {
        animator.transform()->localScale(engine::Vector3::one());
    }
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int32_t) override {
        animator.transform()->localScale(engine::Vector3::zero());
    }
};

} // namespace

std::shared_ptr<const engine::AnimatorController>
TwoStates(const char* name, const char* parameter, engine::AnimatorControllerParameterType type, const char* second) {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = name;
    made->parameters = {{parameter, type}};
    // A trigger's second clip plays once for half a second; any other parameter type makes it
    // loop.
    made->animationClips = {{"Idle", 1.0f, true, {}},
                            {second, 0.5f, type != engine::AnimatorControllerParameterType::Trigger, {}}};
    const auto in = engine::TransitionWhen(second, engine::AnimatorConditionMode::If, parameter);
    // A trigger has no off value to wait for, so its way back is the clip's end; a flag returns
    // when it turns false.
    const auto out = type == engine::AnimatorControllerParameterType::Trigger
                         ? engine::TransitionAtEnd("Idle")
                         : engine::TransitionWhen("Idle", engine::AnimatorConditionMode::IfNot, parameter);
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Idle";
    layer.states = {{"Idle", "Idle", 1.0f, {in}}, {second, second, 1.0f, {out}}};
    made->layers.push_back(std::move(layer));
    return made;
}

void ShownOnlyIn(engine::Animator& animator, const char* shown) {
    // The behaviour acts only on entering or leaving, so the hidden start has to be set here.
    animator.transform()->localScale(engine::Vector3::zero());
    animator.AddStateMachineBehaviour(shown, std::make_shared<ScaledByState>());
}

} // namespace SpellingParts
