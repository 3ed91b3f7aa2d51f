#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// A half-line from an origin along a direction that is kept at unit length.
template <class V>
class BasicRay {
public:
    constexpr BasicRay() = default;
    BasicRay(V origin, V direction) : m_origin(origin), m_direction(direction.normalized()) {}

    V origin() const { return m_origin; }
    void origin(V value) { m_origin = value; }
    V direction() const { return m_direction; }
    void direction(V value) { m_direction = value.normalized(); }
    // The point `distance` units along the ray.
    V GetPoint(float distance) const { return m_origin + m_direction * distance; }

private:
    V m_origin;
    V m_direction;
};

using Ray = BasicRay<Vector3>;
using Ray2D = BasicRay<Vector2>;

} // namespace engine
