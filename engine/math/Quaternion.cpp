/*
 * Builds rotations from Euler angles, an axis and angle, or directions, reads them back and blends
 * them. Angles come in and go out in degrees but are halved in radians inside, because a unit
 * quaternion holds the sine and cosine of half the turn. LookRotation goes through FromBasis, or
 * through FromToRotation when up gives no side direction; Slerp and RotateTowards share
 * SlerpUnclamped and differ in how they choose t. A zero quaternion, turn axis or forward
 * direction gives identity.
 */
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

// Puts an angle in degrees into [0, 360).
float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -450 gives -90 here and 270 after the next line.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which lies outside the range.
    return wrapped >= 360.0f ? 0.0f : wrapped + 0.0f; // + 0 turns -0 into 0
}

// Below this cosine of the x angle, the y and z rotations share an axis and only their
// sum (or difference) is defined; z is then reported as 0.
constexpr float kGimbalCos = 5e-4f;

// The quaternion of an orthonormal rotation matrix given as its three columns.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root for a component whose square is at least 1/4, so s, four times
    // that component, is at least 2 and can be divided by. For identity the trace is 3, s is 4 and
    // w is 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

// Leaves t unclamped: RotateTowards passes a negative t to extrapolate away from b.
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosTheta = Quaternion::Dot(a, b);
    // b and -b are the same rotation; the one with the non-negative dot product lies on the
    // shorter arc.
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Nearly parallel: the linear blend is exact enough and avoids dividing by sin(0).
    if (cosTheta < 0.9995f) {
        const float theta = std::acos(cosTheta);
        const float sinTheta = std::sin(theta);
        // The weights keep the angular speed constant. With theta at 60 degrees and t = 0.5, both
        // are 0.5 / 0.866 = 0.577.
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion::Normalize({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

} // namespace

float& Quaternion::operator[](int i) {
    switch (i) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw std::out_of_range("Quaternion index");
    }
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    const float hx = ex * Mathf::Deg2Rad * 0.5f;
    const float hy = ey * Mathf::Deg2Rad * 0.5f;
    const float hz = ez * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    // eulerAngles takes this product apart, so its matrix entries must change together with the
    // order here.
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // The rotation matrix entries the decomposition of Ry * Rx * Rz needs.
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    // The root is never negative, which keeps ax within -90 to 90 degrees and makes the
    // decomposition unique away from the poles.
    const float cosX = std::sqrt(m10 * m10 + m11 * m11);
    const float ax = std::atan2(-m12, cosX);
    float ay;
    float az;
    if (cosX > kGimbalCos) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // With z fixed at 0, y takes up the whole remaining turn: Euler(90, 50, 20) comes back as
        // (90, 30, 0).
        ay = std::atan2(-m20, m00);
        az = 0.0f;
    }
    return {Wrap360(ax * Mathf::Rad2Deg), Wrap360(ay * Mathf::Rad2Deg), Wrap360(az * Mathf::Rad2Deg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    // Rounding can leave w just beyond 1, where acos would return NaN.
    const float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
    const float sinHalf = std::sqrt(1.0f - cw * cw);
    // The vector part vanishes near 0 and near 360 degrees alike, so no axis can be read from it.
    if (sinHalf < 1e-6f)
        axis = Vector3::right();
    else
        axis = Vector3(q.x, q.y, q.z) / sinHalf;
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    if (axis.sqrMagnitude() < Mathf::Epsilon) return identity();
    const Vector3 unit = axis.normalized();
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const float length = forward.magnitude();
    if (length < detail::kVectorEpsilon) return identity();
    const Vector3 f = forward / length;
    const Vector3 side = Vector3::Cross(up, f);
    const float sideLength = side.magnitude();
    // An up that is zero or parallel to f has no cross product to build a basis from.
    if (sideLength < detail::kVectorEpsilon) return FromToRotation(Vector3::forward(), f);
    const Vector3 right = side / sideLength;
    // The up column is computed again from f and right, so the basis is orthonormal even when the
    // given up is tilted.
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 f = from.normalized();
    const Vector3 t = to.normalized();
    if (f == Vector3::zero() || t == Vector3::zero()) return identity();
    const float d = Vector3::Dot(f, t);
    // Directions less than about 0.08 degrees apart count as the same.
    if (d >= 1.0f - kEpsilon) return identity();
    if (d <= -1.0f + kEpsilon) {
        // Opposite directions: half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right(), f);
        // When f lies along the x axis the first cross product is nearly zero, so the up axis is
        // used instead.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
        axis.Normalize();
        // w is the cosine of 90 degrees, half of the 180-degree turn.
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(f, t);
    // s is twice the cosine of half the angle, which saves any trigonometric call. At 90 degrees d
    // is 0, s is 1.414 and w is 0.707.
    const float s = std::sqrt((1.0f + d) * 2.0f);
    return Normalize({c.x / s, c.y / s, c.z / s, s * 0.5f});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // Flipping b's weight has the same effect as negating b, which keeps the blend on the shorter
    // arc.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Normalize({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Angle returns exactly 0 for nearly equal rotations, which would otherwise be the divisor
    // below.
    if (angle == 0.0f) return to;
    // Only the upper end is capped, so the step never overshoots `to`: 30 of 90 degrees gives t =
    // 1/3, and -30 gives -1/3.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value makes q and -q measure 0 apart and limits the result to 180 degrees.
    const float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return d > 1.0f - kEpsilon ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float mag = std::sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    // Applies the rotation matrix of q, which holds only for a unit q; nothing is normalised here.
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

} // namespace engine
