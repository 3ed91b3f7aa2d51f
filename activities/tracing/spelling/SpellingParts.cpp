#include "activities/tracing/spelling/SpellingParts.h"

namespace SpellingParts {

std::shared_ptr<const engine::AnimatorController>
TwoStates(const char* name, const char* parameter, engine::AnimatorControllerParameterType type, const char* second) {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = name;
    made->parameters = {{parameter, type}};
    made->animationClips = {{"Idle", 1.0f, true, {}},
                            {second, 0.5f, type != engine::AnimatorControllerParameterType::Trigger, {}}};
    engine::AnimatorStateTransition in;
    in.destination = second;
    in.conditions = {{engine::AnimatorConditionMode::If, parameter, 0.0f}};
    engine::AnimatorStateTransition out;
    out.destination = "Idle";
    if (type == engine::AnimatorControllerParameterType::Trigger) {
        out.hasExitTime = true;
        out.exitTime = 1.0f;
    } else {
        out.conditions = {{engine::AnimatorConditionMode::IfNot, parameter, 0.0f}};
    }
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Idle";
    layer.states = {{"Idle", "Idle", 1.0f, {in}}, {second, second, 1.0f, {out}}};
    made->layers.push_back(std::move(layer));
    return made;
}

} // namespace SpellingParts
