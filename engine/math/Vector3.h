/*
 * Does three-component float arithmetic for positions and directions, on small values passed by
 * copy. The length-based methods hand over to the templates in engine::detail, which call back
 * into this type's static Dot and operators, so a change to either also reaches magnitude,
 * normalized, == and the movement helpers. Normalize and the compound assignments overwrite the
 * vector itself, and SmoothDamp writes to the velocity it is given.
 */
#pragma once
#include "engine/math/Vector2.h"

namespace engine {

// A 3D vector or point. == compares within a squared distance of 1e-10. Converts
// implicitly to and from Vector2 (z dropped, or set to 0).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    float& operator[](int i);
    float operator[](int i) const { return const_cast<Vector3&>(*this)[i]; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return detail::Magnitude(*this); }
    // The unit vector, or zero for a (nearly) zero vector.
    Vector3 normalized() const { return detail::Normalized(*this); }
    void Normalize() { *this = normalized(); }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float d) { return {v.x * d, v.y * d, v.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 v) { return {v.x * d, v.y * d, v.z * d}; }
    friend constexpr Vector3 operator/(Vector3 v, float d) { return {v.x / d, v.y / d, v.z / d}; }
    Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    // Vectors that differ by 0.000005 in x alone have a squared distance of 2.5e-11 and compare
    // equal; with 0.00002 it is 4e-10 and they do not. Closeness does not chain: a == b and b == c
    // can hold without a == c.
    friend bool operator==(Vector3 a, Vector3 b) { return detail::NearlyEqual(a, b); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The argument order sets the sign: right() with up() gives (0, 0, 1), which is forward(), and
    // up() with right() gives back().
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return detail::LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return detail::LerpUnclamped(a, b, t); }
    // Stops at the target instead of passing it: from (0, 0, 0) to (10, 0, 0) a step of 3 gives
    // (3, 0, 0) and a step of 12 gives the target. A negative step moves away from it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        return detail::MoveTowards(current, target, maxDistanceDelta);
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) { return detail::ClampMagnitude(v, maxLength); }
    static float Angle(Vector3 from, Vector3 to) { return detail::Angle(from, to); }
    static Vector3 Project(Vector3 v, Vector3 onNormal) { return detail::Project(v, onNormal); }
    // planeNormal need not have unit length, as Project divides by its squared length: (1, 2, 3)
    // with normal (0, 2, 0) leaves (1, 0, 3). For a nearly zero normal Project returns zero and v
    // comes back unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - detail::Project(v, planeNormal); }
    // normal must have unit length, because its length is not divided out here: (1, -1, 0) against
    // (0, 1, 0) gives (1, 1, 0).
    static Vector3 Reflect(Vector3 direction, Vector3 normal) { return detail::Reflect(direction, normal); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // currentVelocity is the spring's memory: the caller keeps it from one call to the next, since
    // each call reads it and writes the new value back. It is set to zero when the step would pass
    // the target.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime) {
        return detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
    }
};

inline float& Vector3::operator[](int i) {
    switch (i) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw std::out_of_range("Vector3 index");
    }
}

} // namespace engine
