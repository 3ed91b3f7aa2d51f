#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {

// A 4x4 matrix acting on column vectors: M * v, with the translation in the last column.
// mRC is row R, column C; operator[] indexes column by column (index = row + 4 * column).
// == compares within the vectors' tolerance, column by column.
struct Matrix4x4 {
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 identity();

    float& operator()(int row, int column);
    float operator()(int row, int column) const { return const_cast<Matrix4x4&>(*this)(row, column); }
    float& operator[](int index);
    float operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }

    Matrix4x4 transpose() const;
    float determinant() const;
    // The inverse, or the zero matrix when this one is singular.
    Matrix4x4 inverse() const;

    // With the perspective divide by the resulting w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transforms only: rotation, scale and translation, no divide.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Rotation and scale, no translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, Vector4 v);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);

    // Translation, then rotation, then scale applied to a point read right to left:
    // TRS(t, r, s) * p = t + r * (s * p).
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 vector);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 vector);
    // Projections onto the clip cube [-1, 1]^3, looking down -z (z near maps to -1).
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    // The object-to-world matrix of something at `from` facing `to` (its z axis) with its
    // y axis as near to `up` as possible.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);
};

} // namespace engine
