/*
 * Builds planes from a point, a distance or three points, and finds where a ray meets one.
 */
#include "engine/math/Plane.h"

namespace engine {

Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : m_normal(inNormal.normalized()), m_distance(-Vector3::Dot(m_normal, inPoint)) {}

Plane::Plane(Vector3 inNormal, float d) : m_normal(inNormal.normalized()), m_distance(d) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction(), m_normal);
    // Solves Dot(normal, origin + t * direction) + distance == 0 for t: with distance -2, a ray
    // from zero along the normal gets 2 / 1 = 2.
    const float toPlane = -Vector3::Dot(ray.origin(), m_normal) - m_distance;
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

} // namespace engine
