#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
}

namespace vorlex {

// The screen rectangle (in pixels, y upwards) that an object's rectangle covers; none for an
// object without one.
std::optional<engine::Rect> RectOnScreen(engine::GameObject& object);
// The screen point at the centre of an object's rectangle, or of its collider as the main
// camera sees it; none for an object with neither (or behind the camera).
std::optional<engine::Vector2> CentreOnScreen(engine::GameObject& object);
// Where a finger may touch the object, the best first: its centre, then, for an object of the
// world, points across its collider; none for an object with no rectangle or collider on screen.
std::vector<engine::Vector2> TouchPoints(engine::GameObject& object);
// The object a pointer at the screen point would reach first: the interface's, else the
// world's (a collider's, as its pointer messages go); null for none.
engine::GameObject* FirstHit(engine::Vector2 point);
// Whether the object is root or lies below it.
bool IsSelfOrBelow(const engine::GameObject* object, const engine::GameObject& root);

} // namespace vorlex
