/*
 * Builds a controller in code from a list of turn names. Each name serves as trigger, clip and
 * state at once, so callers must fire exactly these names, and a repeated name would add
 * everything twice. Two turns give three clips and three states, idle included.
 */
#include "games/quiz/word_walk/TurnAnimation.h"

namespace WordWalk {

engine::AnimatorController TurnAnimation(const std::string& name, const std::vector<std::string>& turns,
                                         float turnSeconds) {
    engine::AnimatorController made;
    made.name = name;
    made.animationClips.push_back({"Idle", 1.0f, true, {}});
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Idle";
    layer.states.push_back({"Idle", "Idle", 1.0f, {}});
    // One transition shared by all turns, copied into each state as its way back.
    const auto toIdle = engine::TransitionAtEnd("Idle");
    for (const std::string& turn : turns) {
        made.parameters.push_back({turn, engine::AnimatorControllerParameterType::Trigger});
        made.animationClips.push_back({turn, turnSeconds, false, {}});
        layer.states.push_back({turn, turn, 1.0f, {toIdle}});
        layer.anyStateTransitions.push_back(engine::TransitionWhen(turn, engine::AnimatorConditionMode::If, turn));
    }
    made.layers.push_back(std::move(layer));
    return made;
}

} // namespace WordWalk
