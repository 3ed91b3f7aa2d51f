#pragma once
#include "engine/media/AnimatorController.h"

#include <string>
#include <vector>

namespace WordWalk {

// An animator controller of one idle state and short turns: each trigger named in
// `turns` plays the state of its name from any state, `turnSeconds` long, which then
// goes back to idle. The mascot, the cards, the monsters and the guide play such turns.
engine::AnimatorController TurnAnimation(const std::string& name, const std::vector<std::string>& turns,
                                         float turnSeconds);

} // namespace WordWalk
