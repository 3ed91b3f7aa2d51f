#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <optional>

namespace engine {
class GameObject;
}

namespace vorlex {

// The screen rectangle (in pixels, y upwards) that an object's rectangle covers; none for an
// object without one.
std::optional<engine::Rect> RectOnScreen(engine::GameObject& object);
// The screen point at the centre of an object's rectangle; none for an object without one.
std::optional<engine::Vector2> CentreOnScreen(engine::GameObject& object);
// The object a pointer at the screen point would reach first; null for none.
engine::GameObject* FirstHit(engine::Vector2 point);
// Whether the object is root or lies below it.
bool IsSelfOrBelow(const engine::GameObject* object, const engine::GameObject& root);

} // namespace vorlex
