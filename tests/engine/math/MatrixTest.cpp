/*
 * Compares matrix results with the same answer reached another way: composed transforms against
 * quaternion and vector arithmetic, inverses against the identity, and projections against points
 * of the clip cube. Vectors go through the shared ExpectNear and whole matrices through
 * ExpectMatrixNear, which walks the flat storage index. Single-element checks pin the column-major
 * layout.
 */
#include "engine/math/Matrix4x4.h"

#include "MathTestSupport.h"

namespace engine {
namespace {

void ExpectMatrixNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

TEST(MatrixTest, TrsScalesThenRotatesThenTranslates) {
    const Vector3 t(1, 2, 3), s(2, 3, 4);
    const Quaternion r = Quaternion::Euler(30, 45, 60);
    const Matrix4x4 m = Matrix4x4::TRS(t, r, s);
    const Vector3 p(0.5f, -1, 2);
    ExpectNear(m.MultiplyPoint3x4(p), t + r * Vector3::Scale(s, p));
    ExpectNear(m.MultiplyPoint(p), t + r * Vector3::Scale(s, p));
    ExpectNear(m.MultiplyVector(p), r * Vector3::Scale(s, p));
    ExpectMatrixNear(m, Matrix4x4::Translate(t) * Matrix4x4::Rotate(r) * Matrix4x4::Scale(s));
    // Rotation and translation leave volume unchanged, so the determinant is the product of the
    // scales, 2 * 3 * 4.
    EXPECT_NEAR(m.determinant(), 24, 1e-3f);
    // The translation fills the last column. Two-argument access takes row then column, and the
    // flat index is column * 4 + row, so 14 is row 2, column 3.
    EXPECT_EQ(m.m03, 1);
    EXPECT_EQ(m(1, 3), 2);
    EXPECT_EQ(m[14], 3);
}

TEST(MatrixTest, InverseAndTransposeRoundTrip) {
    const Matrix4x4 matrices[] = {
        Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3(2, 0.5f, 3)),
        Matrix4x4::TRS(Vector3(-5, 0, 9), Quaternion::Euler(90, 0, 0), Vector3(-1, 1, 1)),
        Matrix4x4::Perspective(60, 16.0f / 9, 0.3f, 1000),
        Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 50),
    };
    for (const auto& m : matrices) {
        ExpectMatrixNear(m * m.inverse(), Matrix4x4::identity(), 1e-3f);
        ExpectMatrixNear(m.inverse().inverse(), m, 1e-2f);
        // Transposing only moves elements, so a tolerance of 0 demands exact equality.
        ExpectMatrixNear(m.transpose().transpose(), m, 0);
        // The tolerance scales with the determinant, which is only about 0.003 for the
        // orthographic matrix.
        EXPECT_NEAR(m.transpose().determinant(), m.determinant(), 1e-3f * Mathf::Abs(m.determinant()));
    }
    const Matrix4x4 m = matrices[0];
    const Vector3 p(3, -2, 7);
    ExpectNear(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
    EXPECT_EQ(m.transpose()(0, 3), m(3, 0));
    EXPECT_TRUE(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse() == Matrix4x4::zero()); // singular
    EXPECT_THROW(m(4, 0), std::out_of_range);
}

TEST(MatrixTest, ProjectionsMapTheViewVolumeToTheClipCube) {
    const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -3, 3, 1, 11);
    // The view looks down negative z: the near distance 1 is z = -1 and maps to depth -1, the far
    // distance 11 to +1.
    ExpectNear(ortho.MultiplyPoint(Vector3(-4, -3, -1)), Vector3(-1, -1, -1));
    ExpectNear(ortho.MultiplyPoint(Vector3(4, 3, -11)), Vector3(1, 1, 1));

    const Matrix4x4 perspective = Matrix4x4::Perspective(90, 2, 1, 100);
    ExpectNear(perspective.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1));
    ExpectNear(perspective.MultiplyPoint(Vector3(0, 0, -100)), Vector3(0, 0, 1));
    // The edge of a 90° vertical field at depth 10, and twice as wide horizontally.
    ExpectNear(perspective.MultiplyPoint(Vector3(20, 10, -10)), Vector3(1, 1, perspective.MultiplyPoint(Vector3(0, 0, -10)).z));
}

TEST(MatrixTest, LookAtPlacesAnObjectFacingTheTarget) {
    // The result places an object in the world, so the origin lands on the eye position; a view
    // matrix would do the reverse.
    const Matrix4x4 m = Matrix4x4::LookAt(Vector3(1, 0, 0), Vector3(1, 0, 5), Vector3::up());
    ExpectNear(m.MultiplyPoint(Vector3::zero()), Vector3(1, 0, 0));
    ExpectNear(m.MultiplyVector(Vector3::forward()), Vector3::forward());
    const Matrix4x4 side = Matrix4x4::LookAt(Vector3::zero(), Vector3(-3, 0, 0), Vector3::up());
    ExpectNear(side.MultiplyVector(Vector3::forward()), Vector3::left());
    ExpectNear(side.MultiplyVector(Vector3::up()), Vector3::up());
}

} // namespace
} // namespace engine
