#pragma once
#include "engine/core/Transform.h"

namespace WordWalk {
class MovementController;
class WordWalkManager;
} // namespace WordWalk

// The 3D track of the word walk's scene: cameras, the player with its mascot
// models, the staging triggers, the field pieces of the three themes, the sky
// and the clouds, with the controller that runs them.
namespace WordWalkTrack {

WordWalk::MovementController* Build(WordWalk::WordWalkManager& manager);

} // namespace WordWalkTrack
