#pragma once
#include "engine/core/Transform.h"

namespace WordWalk {
class FieldHandle;
class WordWalkManager;
} // namespace WordWalk

// The room panels of the word walk's scene: the settings panel with its pop-up,
// the member list and the category picker. No room opens them; a code-0 message
// of the race shows its setting on the settings panel and the track.
namespace WordWalkRoom {

void Build(engine::Transform* canvas, WordWalk::WordWalkManager& manager, WordWalk::FieldHandle& field);

} // namespace WordWalkRoom
