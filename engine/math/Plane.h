#pragma once
#include "engine/math/Ray.h"

namespace engine {

// The plane of points p with Dot(normal, p) + distance == 0; the normal is kept at unit length.
class Plane {
public:
    constexpr Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint);
    Plane(Vector3 inNormal, float d);
    // Through three points, with the normal along Cross(b - a, c - a).
    Plane(Vector3 a, Vector3 b, Vector3 c);

    Vector3 normal() const { return m_normal; }
    void normal(Vector3 value) { m_normal = value.normalized(); }
    float distance() const { return m_distance; }
    void distance(float value) { m_distance = value; }

    // Intersects the ray with the plane: `enter` receives the distance along the ray (negative
    // when the plane is behind the origin, 0 when the ray runs parallel to it). Only a hit in
    // front of the origin returns true.
    bool Raycast(const Ray& ray, float& enter) const;

private:
    Vector3 m_normal;
    float m_distance = 0.0f;
};

} // namespace engine
