#pragma once
#include "engine/math/Mathf.h"

// The vector formulas that read the same for every float vector type. Each type's
// static functions forward here; V supplies + - * / and a static Dot.
namespace engine::detail {

inline constexpr float kVectorEpsilon = 1e-5f;
inline constexpr float kVectorEpsilonNormalSqrt = 1e-15f;

template <class V>
float Magnitude(const V& v) {
    return Mathf::Sqrt(V::Dot(v, v));
}

template <class V>
V Normalized(const V& v) {
    const float mag = Magnitude(v);
    return mag > kVectorEpsilon ? v / mag : V{};
}

// Equality within a squared distance of 1e-10.
template <class V>
bool NearlyEqual(const V& a, const V& b) {
    const V d = a - b;
    return V::Dot(d, d) < kVectorEpsilon * kVectorEpsilon;
}

template <class V>
V LerpUnclamped(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}

template <class V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    const V toTarget = target - current;
    const float sqrDistance = V::Dot(toTarget, toTarget);
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

template <class V>
V ClampMagnitude(const V& v, float maxLength) {
    const float sqrLength = V::Dot(v, v);
    if (sqrLength > maxLength * maxLength) return v / Mathf::Sqrt(sqrLength) * maxLength;
    return v;
}

// Unsigned angle in degrees, 0 when either vector is (nearly) zero.
template <class V>
float Angle(const V& from, const V& to) {
    const float denominator = Mathf::Sqrt(V::Dot(from, from) * V::Dot(to, to));
    if (denominator < kVectorEpsilonNormalSqrt) return 0.0f;
    return Mathf::Acos(Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

template <class V>
V Project(const V& v, const V& onNormal) {
    const float sqrMag = V::Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return V{};
    return onNormal * (V::Dot(v, onNormal) / sqrMag);
}

template <class V>
V Reflect(const V& direction, const V& normal) {
    return direction + normal * (-2.0f * V::Dot(normal, direction));
}

// The critically damped spring of Mathf::SmoothDamp, with the speed limit on the vector's length.
template <class V>
V SmoothDamp(const V& current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V originalTarget = target;
    const V change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const V temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;
    // Stop at the target rather than pass it.
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = V{};
    }
    return output;
}

} // namespace engine::detail
