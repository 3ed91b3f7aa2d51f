/*
 * Does component arithmetic on 2D vectors inline and hands lengths, normalising, tolerant
 * comparison, interpolation and damping to the helpers in detail. Vectors are passed by value, and
 * the compound operators and Normalize assign a freshly computed vector back to the object. The
 * static functions return new values; SmoothDamp also takes a reference through which the velocity
 * is carried.
 */
#pragma once
#include "engine/math/VectorOps.h"

#include <stdexcept>

namespace engine {

// A 2D vector or point. == compares within a squared distance of 1e-10.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    // A throw may stand as a branch of ?:, and the result is still a reference to the field. Any
    // index but 0 and 1 throws.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : throw std::out_of_range("Vector2 index")); }
    // Casting const away lets both overloads share one index check; the field is only read and
    // returned as a copy.
    float operator[](int i) const { return const_cast<Vector2&>(*this)[i]; }

    // Needs no square root, so it suits comparing lengths: (3, 4) gives 25, to be compared with a
    // squared limit.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return detail::Magnitude(*this); }
    // The unit vector, or zero for a (nearly) zero vector.
    Vector2 normalized() const { return detail::Normalized(*this); }
    void Normalize() { *this = normalized(); }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float d) { return {v.x * d, v.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 v) { return {v.x * d, v.y * d}; }
    // Plain float division: a zero d gives infinities or NaN rather than an exception.
    friend constexpr Vector2 operator/(Vector2 v, float d) { return {v.x / d, v.y / d}; }
    Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    // Because of the tolerance, equality is not transitive: a may equal b and b equal c while a
    // and c differ.
    friend bool operator==(Vector2 a, Vector2 b) { return detail::NearlyEqual(a, b); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // Clamping is the only difference from LerpUnclamped: t = 1.5 gives b here and a point beyond
    // b there.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return detail::LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return detail::LerpUnclamped(a, b, t); }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        return detail::MoveTowards(current, target, maxDistanceDelta);
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) { return detail::ClampMagnitude(v, maxLength); }
    static float Angle(Vector2 from, Vector2 to) { return detail::Angle(from, to); }
    // Angle from `from` to `to` in degrees, positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The 2D cross product supplies the sign: from (1, 0) to (0, 1) it is 1, giving 90, and
        // the other way round it is -1, giving -90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    static Vector2 Reflect(Vector2 direction, Vector2 normal) { return detail::Reflect(direction, normal); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // The caller keeps currentVelocity between calls, one variable for each value being smoothed.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime) {
        return detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
    }
};

} // namespace engine
