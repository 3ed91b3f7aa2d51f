#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box given by its centre and half-size (extents).
class Bounds {
public:
    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : m_center(center), m_extents(size * 0.5f) {}

    Vector3 center() const { return m_center; }
    void center(Vector3 value) { m_center = value; }
    Vector3 size() const { return m_extents * 2.0f; }
    void size(Vector3 value) { m_extents = value * 0.5f; }
    Vector3 extents() const { return m_extents; }
    void extents(Vector3 value) { m_extents = value; }
    Vector3 min() const { return m_center - m_extents; }
    void min(Vector3 value) { SetMinMax(value, max()); }
    Vector3 max() const { return m_center + m_extents; }
    void max(Vector3 value) { SetMinMax(min(), value); }

    void SetMinMax(Vector3 min, Vector3 max);
    // Points on the faces count as inside.
    bool Contains(Vector3 point) const;
    // Grows the box just enough to hold the point or the other box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows the size by `amount` on every axis (the extents by half of it).
    void Expand(float amount) { Expand(Vector3(amount, amount, amount)); }
    void Expand(Vector3 amount) { m_extents += amount * 0.5f; }
    // True when the boxes overlap or touch.
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to `point` (the point itself when inside).
    Vector3 ClosestPoint(Vector3 point) const;

    friend bool operator==(const Bounds& a, const Bounds& b) {
        return a.m_center == b.m_center && a.m_extents == b.m_extents;
    }

private:
    Vector3 m_center;
    Vector3 m_extents;
};

} // namespace engine
