#pragma once
#include "engine/media/AnimatorController.h"

#include <memory>

namespace engine {
class Animator;
}

// What the spelling scenes' builders share.
namespace SpellingParts {

// One controller of a single flag or trigger over two states: Idle and `second`.
std::shared_ptr<const engine::AnimatorController>
TwoStates(const char* name, const char* parameter, engine::AnimatorControllerParameterType type, const char* second);

// The animator's object drawn only while its state `shown` plays: at scale zero until then and
// again once the state is left (the clips move nothing, so a panel shown by a state would
// otherwise stand over the game from the start).
void ShownOnlyIn(engine::Animator& animator, const char* shown);

} // namespace SpellingParts
