#pragma once
#include "seams/playroom/CharacterType.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Zerezore3V::CharacterFigure {

// A character of the playroom as a friendly figure of spheres and boxes, "Figure", under the
// parent: standing on its origin, about 1.9 units tall, facing -z (towards the room's camera).
// Each character type has its own colours and ears; the robot is made of boxes.
engine::GameObject* Build(CharacterType type, engine::Transform* parent);

} // namespace Zerezore3V::CharacterFigure
