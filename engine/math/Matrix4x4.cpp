/*
 * Builds, combines, inverts and applies 4x4 matrices. Element access by row and column goes
 * through the linear index, which looks up a table of member pointers, so that table alone fixes
 * the storage order. Translate, Scale and LookAt are special cases of TRS, which itself starts
 * from Rotate. The inverse and the determinant share Cofactor, while the two projections fill in
 * their fields directly.
 */
#include "engine/math/Matrix4x4.h"

#include <array>

namespace engine {

namespace {

using Element = float Matrix4x4::*;
// The fields in column-major order.
constexpr std::array<Element, 16> kElements{
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

Vector4 Column(const Matrix4x4& m, int c) { return {m(0, c), m(1, c), m(2, c), m(3, c)}; }

} // namespace

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 m;
    m.m00 = m.m11 = m.m22 = m.m33 = 1.0f;
    return m;
}

float& Matrix4x4::operator[](int index) {
    if (index < 0 || index >= 16) throw std::out_of_range("Matrix4x4 index");
    // The member-pointer table reaches the sixteen separate fields without pointer arithmetic
    // across them.
    return this->*kElements[static_cast<std::size_t>(index)];
}

float& Matrix4x4::operator()(int row, int column) {
    // Row and column are checked separately because a bad pair can still give a valid index: row
    // 4, column 0 would reach m01.
    if (row < 0 || row >= 4 || column < 0 || column >= 4) throw std::out_of_range("Matrix4x4 index");
    return (*this)[row + column * 4];
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) t(r, c) = (*this)(c, r);
    return t;
}

// In a * b, b acts on a vector first. The product is built in a separate matrix, so m = m * m
// reads unchanged inputs.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 p;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(r, k) * b(k, c);
            p(r, c) = sum;
        }
    return p;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    Vector4 result;
    for (int r = 0; r < 4; ++r) result[r] = m(r, 0) * v.x + m(r, 1) * v.y + m(r, 2) * v.z + m(r, 3) * v.w;
    return result;
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c)
        if (!(Column(a, c) == Column(b, c))) return false;
    return true;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 v = *this * Vector4(point.x, point.y, point.z, 1.0f);
    // For an affine matrix w is 1 and the divide changes nothing; it matters for projections.
    return Vector3(v) / v.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    return *this * Vector4(point.x, point.y, point.z, 1.0f);
}

// Relies on the widened vector having w = 0, which cancels the translation column.
Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const { return *this * Vector4(vector); }

namespace {

// The signed determinant of the 3x3 matrix left when `row` and `column` are struck out.
float Cofactor(const Matrix4x4& m, int row, int column) {
    int rows[3], columns[3];
    // The two write positions advance independently, each skipping its struck-out index: row 1
    // leaves rows 0, 2, 3.
    for (int i = 0, r = 0, c = 0; i < 4; ++i) {
        if (i != row) rows[r++] = i;
        if (i != column) columns[c++] = i;
    }
    const auto at = [&](int r, int c) { return m(rows[r], columns[c]); };
    const float minor = at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
                        at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
                        at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
    // The signs alternate like a chessboard, with plus at (0, 0).
    return (row + column) % 2 == 0 ? minor : -minor;
}

} // namespace

float Matrix4x4::determinant() const {
    float det = 0.0f;
    // Expands along the top row; any other row would give the same value apart from rounding.
    for (int c = 0; c < 4; ++c) det += (*this)(0, c) * Cofactor(*this, 0, c);
    return det;
}

Matrix4x4 Matrix4x4::inverse() const {
    const float det = determinant();
    // Only an exact zero counts as singular; a tiny determinant still goes on to the division.
    if (det == 0.0f) return zero();
    Matrix4x4 r;
    // Cofactor is called with row and column swapped, since the inverse is the transposed cofactor
    // matrix over the determinant.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) r(row, column) = Cofactor(*this, column, row) / det;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 m = Rotate(rotation);
    // Scaling whole columns equals multiplying by the scale matrix on the right, so scale acts
    // before rotation. A scale of (2, 3, 4) makes the second column three times as long.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) m(r, c) *= scale[c];
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 vector) { return TRS(vector, Quaternion::identity(), Vector3::one()); }

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    Matrix4x4 m = identity();
    // The columns of a rotation matrix are the images of the x, y and z axes, so rotating those
    // three gives the whole matrix.
    const Vector3 columns[3] = {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) m(r, c) = columns[c][r];
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 vector) { return TRS(Vector3::zero(), Quaternion::identity(), vector); }

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    // Opposite planes must differ, as each pair's distance is a divisor. With zNear 1 and zFar 3,
    // m22 is -1 and m23 is -2, so z = -1 maps to -1 and z = -3 to 1.
    Matrix4x4 m = identity();
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    // The field of view is vertical, as only m00 is divided by aspect; 90 degrees gives a
    // cotangent of 1.
    const float cotangent = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 m;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    m.m22 = -(zFar + zNear) / (zFar - zNear);
    m.m23 = -2.0f * zFar * zNear / (zFar - zNear);
    // Makes the resulting w equal to -z, so the divide in MultiplyPoint shrinks distant points.
    // m33 must stay 0, which is why this starts from a zero matrix and not identity.
    m.m32 = -1.0f;
    return m;
}

// The result faces along +z, whereas the projections above look down -z, so it is not a view
// matrix for them.
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

} // namespace engine
