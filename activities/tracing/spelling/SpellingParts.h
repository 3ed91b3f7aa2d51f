#pragma once
#include "engine/media/AnimatorController.h"

#include <memory>

// What the spelling scenes' builders share.
namespace SpellingParts {

// One controller of a single flag or trigger over two states: Idle and `second`.
std::shared_ptr<const engine::AnimatorController>
TwoStates(const char* name, const char* parameter, engine::AnimatorControllerParameterType type, const char* second);

} // namespace SpellingParts
