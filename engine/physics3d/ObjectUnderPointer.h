#pragma once
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// The object a pointer at the screen point reaches in the world, as the pointer messages of
// colliders go: of the nearest 3D or 2D collider hit through the main camera, the body's
// object when it has one, else the collider's; null for none.
GameObject* ObjectUnderPointer(Vector2 screenPoint);

} // namespace engine
