#pragma once
#include "engine/core/Transform.h"

namespace WordWalk {
class MovementController;
} // namespace WordWalk

// The question board of the word walk's scene: the card template and the cards'
// row in front of the race camera, the question's bubble, the guide, the replay
// button, the points pop-up and the two result signs on the scene's canvas.
namespace WordWalkBoard {

void Build(WordWalk::MovementController& controller, engine::Transform* canvas);

} // namespace WordWalkBoard
