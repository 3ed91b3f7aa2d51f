#pragma once
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// Checkpoints spread along the island route: the built-in list of route points
// "Config/IslandsRoutePoint" (a JSON array of "x,y,z" texts, z unused) and the
// placement of one checkpoint per group on them.
namespace RouteCheckPoints {

inline constexpr const char* kResource = "Config/IslandsRoutePoint";

// The route points; none (with the error logged) when the resource is missing
// or does not read as a list of points.
std::optional<std::vector<engine::Vector3>> ReadPoints();

// The route point of checkpoint i of `amount` on `points` points: the last one
// for a single checkpoint, otherwise floor(i * points / (amount - 1)) in
// single precision, kept inside the route. More checkpoints than points share
// points; the first sits on the first point and the last on the last.
std::int32_t PointIndex(std::int32_t i, std::int32_t amount, std::int32_t points);

// Destroys the checkpoints in `active`, then makes `amount` copies of `item`
// under `parent`, each active, at its route point's x and y as anchored
// position and with the given scale. A count below one leaves the route empty;
// so does a route that cannot be read (logged). Returns `active`.
const std::vector<engine::Ref<engine::GameObject>>& Place(const engine::ObjectTemplate& item,
                                                          engine::Transform* parent, std::int32_t amount,
                                                          engine::Vector3 scale,
                                                          std::vector<engine::Ref<engine::GameObject>>& active);

} // namespace RouteCheckPoints
