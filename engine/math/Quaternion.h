#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion. Euler angles are in degrees and apply in the
// engine's order: about z first, then x, then y. == holds when the dot product of the
// two exceeds 1 - 1e-6 (so q and -q, the same rotation, do not compare equal).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    float& operator[](int i);
    float operator[](int i) const { return const_cast<Quaternion&>(*this)[i]; }

    // Euler angles, each in [0, 360); x comes back in [0, 90] or [270, 360).
    Vector3 eulerAngles() const;
    void eulerAngles(Vector3 angles) { *this = Euler(angles); }
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // Angle in degrees in [0, 360] and unit axis; the x axis when the angle is (nearly) zero.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // The rotation that turns the forward axis to `forward` and keeps the up axis as close to
    // `up` as it can. Zero forward gives identity; up parallel to forward gives the shortest
    // turn from the forward axis.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Spherical and normalised-linear interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // From `from` towards `to` by at most maxDegreesDelta (a negative step turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // The conjugate: the inverse of a unit quaternion.
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    // Unit length, or identity for a (nearly) zero quaternion.
    static Quaternion Normalize(Quaternion q);

    // Rotation composition: (a * b) * v rotates v by b first, then by a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(Quaternion q, Vector3 v);
    Quaternion& operator*=(Quaternion q) { return *this = *this * q; }
    friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - kEpsilon; }

    static constexpr float kEpsilon = 1e-6f;
};

} // namespace engine
