/*
 * Queries derive the min and max corners from the stored centre and extents, and growing the box
 * turns new corners back into that form through SetMinMax.
 */
#include "engine/math/Bounds.h"

namespace engine {

// The corners are not sorted, so min must not exceed max on any axis. On one axis, 2 and 6 give
// extents 2 and centre 4.
void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    m_extents = (max - min) * 0.5f;
    m_center = min + m_extents;
}

bool Bounds::Contains(Vector3 point) const {
    const Vector3 lo = min(), hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min());
    Encapsulate(other.max());
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    const Vector3 lo = min(), hi = max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y), Mathf::Clamp(point.z, lo.z, hi.z)};
}

} // namespace engine
