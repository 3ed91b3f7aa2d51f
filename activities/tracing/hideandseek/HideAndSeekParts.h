#pragma once
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Transform;
}

namespace HideAndSeek {

class HideAndSeekManager;

// The hunt as the playroom carries it: the manager with its hiding spots at
// the given room positions, the help arrow that follows the character, and
// on the playroom's canvas the play button, the hint strip, the word panel,
// the congratulation and the input blocker.
HideAndSeekManager* BuildHideAndSeek(engine::Transform* canvas, const std::vector<engine::Vector3>& spots);

} // namespace HideAndSeek
