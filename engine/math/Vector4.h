/*
 * Does four-component float arithmetic in which w counts like the other three components. Lengths,
 * equality, interpolation and projection go through the shared templates in engine::detail, which
 * rely on this type's static Dot and operators. The arithmetic returns new vectors; Normalize and
 * the writable index change one in place.
 */
#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// A four-component vector. == compares within a squared distance of 1e-10. Converts
// implicitly from Vector2/Vector3 (missing components 0) and to them (extra ones dropped).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    float& operator[](int i);
    float operator[](int i) const { return const_cast<Vector4&>(*this)[i]; }

    // Includes w: (1, 1, 1, 1) has a squared length of 4 and a magnitude of 2, so normalized
    // divides w as well and gives 0.5 in each component.
    float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return detail::Magnitude(*this); }
    Vector4 normalized() const { return detail::Normalized(*this); }
    void Normalize() { *this = normalized(); }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
    friend constexpr Vector4 operator*(Vector4 v, float d) { return {v.x * d, v.y * d, v.z * d, v.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 v) { return v * d; }
    friend constexpr Vector4 operator/(Vector4 v, float d) { return {v.x / d, v.y / d, v.z / d, v.w / d}; }
    // A difference in w alone is enough to make two vectors unequal. A Vector3 widened for the
    // comparison has w = 0, so it does not match (x, y, z, 1).
    friend bool operator==(Vector4 a, Vector4 b) { return detail::NearlyEqual(a, b); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return detail::LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return detail::LerpUnclamped(a, b, t); }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        return detail::MoveTowards(current, target, maxDistanceDelta);
    }
    // The length of onNormal cancels out: (2, 0, 0, 4) onto (0, 0, 0, 2) has dot 8 over squared
    // length 4, which scales onNormal by 2 to (0, 0, 0, 4). A nearly zero onNormal gives zero.
    static Vector4 Project(Vector4 v, Vector4 onNormal) { return detail::Project(v, onNormal); }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // Works on each component by itself, so the result can be a vector that is neither a nor b.
    static Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
};

// Index 3 is w; an index outside 0 to 3 throws. The const overload casts const away to reuse this
// switch, then returns a copy.
inline float& Vector4::operator[](int i) {
    switch (i) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw std::out_of_range("Vector4 index");
    }
}

} // namespace engine
