/*
 * Covers the float and integer vector types: tolerant equality, normalizing, limited steps, angles
 * and projections, damping, conversions and indexing. Most expectations are small cases that can
 * be worked by hand, often on the 3-4-5 triangle. EXPECT_EQ on float vectors uses their own ==,
 * which forgives tiny differences, whereas ExpectNear allows a wider error on each component. The
 * damping test instead checks every frame of a simulated motion, carrying position and velocity
 * forward.
 */
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include "MathTestSupport.h"

namespace engine {
namespace {

TEST(VectorTest, EqualityAllowsASquaredDistanceBelow1e10) {
    // A gap of 9e-6 squares to 8.1e-11, under the 1e-10 limit; 2e-5 squares to 4e-10 and is over
    // it.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000009f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.00002f));
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.00002f));
    EXPECT_TRUE(Vector2(5, 5) == Vector2(5.000005f, 5));
    EXPECT_TRUE(Vector4(1, 1, 1, 1) == Vector4(1, 1, 1, 1.000005f));
}

TEST(VectorTest, NormalizingANearZeroVectorGivesZero) {
    ExpectNear(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f));
    EXPECT_FLOAT_EQ(Vector3(0, 3, 4).magnitude(), 5);
    EXPECT_EQ(Vector3(0, 0, 9e-6f).normalized(), Vector3::zero());
    Vector2 v(1e-6f, 0);
    v.Normalize();
    // This compares a plain float, so the component must be exactly 0, not merely small.
    EXPECT_EQ(v.x, 0);
}

TEST(VectorTest, MoveTowardsAndClampMagnitudeStopAtTheLimit) {
    const Vector3 from(0, 0, 0), to(3, 4, 0);
    // The target is 5 away, so a step of 1 covers a fifth of (3, 4, 0).
    ExpectNear(Vector3::MoveTowards(from, to, 1), Vector3(0.6f, 0.8f, 0));
    ExpectNear(Vector3::MoveTowards(from, to, 5), to);
    ExpectNear(Vector3::MoveTowards(from, to, 50), to);
    ExpectNear(Vector3::MoveTowards(from, to, -1), Vector3(-0.6f, -0.8f, 0)); // a negative step backs away
    // No distance remains, so there is no direction to divide out; the target itself must come
    // back rather than NaN.
    ExpectNear(Vector3::MoveTowards(to, to, 1), to);
    // Length 5 is cut to 2.5, which halves each component and keeps the direction.
    ExpectNear(Vector3::ClampMagnitude(to, 2.5f), Vector3(1.5f, 2, 0));
    ExpectNear(Vector3::ClampMagnitude(to, 6), to);
    EXPECT_EQ(Vector2::MoveTowards(Vector2(1, 1), Vector2(1, 3), 0.5f), Vector2(1, 1.5f));
}

TEST(VectorTest, AnglesProjectionsAndReflection) {
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3(1, 1, 0)), 45, 1e-3f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::left()), 180, 1e-3f);
    // A zero vector has no direction, and the angle is defined as 0 instead of NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0);
    // The sign follows the turn from the first vector to the second: counterclockwise is positive,
    // and swapping the arguments flips it.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90, 1e-3f);
    EXPECT_NEAR(Vector2::Angle(Vector2(2, 0), Vector2(-1, -1)), 135, 1e-3f);

    // The length of the axis must not matter: (0, 10, 0) gives the same projection as a unit
    // vector would.
    ExpectNear(Vector3::Project(Vector3(2, 3, 4), Vector3(0, 10, 0)), Vector3(0, 3, 0));
    ExpectNear(Vector3::Project(Vector3(2, 3, 4), Vector3::zero()), Vector3::zero());
    ExpectNear(Vector3::ProjectOnPlane(Vector3(2, 3, 4), Vector3(0, 10, 0)), Vector3(2, 0, 4));
    // v - 2 * dot(v, n) * n with a dot product of -1 gives (1, -1, 0) + (0, 2, 0).
    ExpectNear(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -2), Vector2::up()), Vector2(1, 2));
    ExpectNear(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    ExpectNear(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 0, -1)), Vector3(2, 0, -3));
    ExpectNear(Vector3::Min(Vector3(1, 5, -3), Vector3(2, 0, -1)), Vector3(1, 0, -3));
    ExpectNear(Vector3::Max(Vector3(1, 5, -3), Vector3(2, 0, -1)), Vector3(2, 5, -1));
    ExpectNear(Vector3::Lerp(Vector3::zero(), Vector3::one(), 3), Vector3::one());
    ExpectNear(Vector3::LerpUnclamped(Vector3::zero(), Vector3::one(), 3), Vector3(3, 3, 3));
}

TEST(VectorTest, SmoothDampApproachesWithoutOvershootAndHonoursMaxSpeed) {
    // velocity is updated by each SmoothDamp call and must survive between frames, since it
    // carries the motion on.
    Vector3 position(0, 0, 0), velocity;
    const Vector3 target(10, -4, 2);
    const float maxSpeed = 5;
    float previousDistance = Vector3::Distance(position, target);
    // 900 frames are 15 seconds, while the distance of about 10.95 takes at least 2.2 seconds at
    // speed 5.
    for (int frame = 0; frame < 900; ++frame) {
        const Vector3 next = Vector3::SmoothDamp(position, target, velocity, 0.25f, maxSpeed, 1.0f / 60.0f);
        EXPECT_LE(Vector3::Distance(next, position), maxSpeed / 60.0f + 1e-4f);
        const float distance = Vector3::Distance(next, target);
        EXPECT_LE(distance, previousDistance + 1e-6f);
        // Both differences point at the target as long as it lies ahead; a negative product means
        // the step went past it.
        EXPECT_GE(Vector3::Dot(target - next, target - position), 0.0f) << "overshot at frame " << frame;
        previousDistance = distance;
        position = next;
    }
    ExpectNear(position, target, 1e-3f);

    Vector2 p2(0, 0), v2;
    for (int frame = 0; frame < 300; ++frame) p2 = Vector2::SmoothDamp(p2, Vector2(1, 1), v2, 0.1f, Mathf::Infinity, 0.02f);
    EXPECT_EQ(p2, Vector2(1, 1));
}

TEST(VectorTest, ConversionsBetweenTwoAndThreeDimensions) {
    // Copy initialisation compiles only while the conversion is implicit, so these lines also
    // guard against making it explicit.
    const Vector3 fromTwo = Vector2(1, 2);
    EXPECT_EQ(fromTwo.z, 0);
    const Vector2 fromThree = Vector3(4, 5, 6);
    EXPECT_EQ(fromThree, Vector2(4, 5));
    const Vector4 fromVector3 = Vector3(1, 2, 3);
    // The added w is 0, so under a 4x4 matrix the vector acts as a direction and ignores
    // translation.
    EXPECT_EQ(fromVector3, Vector4(1, 2, 3, 0));
    const Vector3 fromFour = Vector4(1, 2, 3, 4);
    EXPECT_EQ(fromFour, Vector3(1, 2, 3));
    const Vector2 fromInt = Vector2Int(3, -4);
    EXPECT_EQ(fromInt, Vector2(3, -4));
    const Vector3 fromInt3 = Vector3Int(1, 2, 3);
    EXPECT_EQ(fromInt3, Vector3(1, 2, 3));
    EXPECT_EQ(Vector3Int(Vector2Int(7, 8)), Vector3Int(7, 8, 0));
}

TEST(VectorTest, IndexingAndIntVectors) {
    Vector3 v(1, 2, 3);
    // Indexing yields a reference, so the write must show up in z.
    v[2] = 9;
    EXPECT_EQ(v.z, 9);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(Vector2()[-1], std::out_of_range);
    EXPECT_EQ(Vector4(1, 2, 3, 4)[3], 4);

    // Halves go to the even neighbour here too: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, 3.5f)), Vector2Int(2, 4));
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.5f, 1.5f, 2)), Vector3Int(-1, 1, 2));
    EXPECT_EQ(Vector3Int::CeilToInt(Vector3(-0.5f, 1.5f, 2)), Vector3Int(0, 2, 2));
    EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector2Int::Distance(Vector2Int(0, 0), Vector2Int(3, 4)), 5);
    // The minimum is (1, 0, 2), and adding (2, 2, 2) gives (3, 2, 4).
    EXPECT_EQ(Vector3Int::Min(Vector3Int(1, 5, 2), Vector3Int(3, 0, 2)) + Vector3Int::one() * 2, Vector3Int(3, 2, 4));
}

TEST(VectorTest, Vector4Helpers) {
    EXPECT_FLOAT_EQ(Vector4::Dot(Vector4(1, 2, 3, 4), Vector4(1, 1, 1, 1)), 10);
    // The factor is dot / squared length = 8 / 4 = 2, which doubles the axis to a w of 4.
    EXPECT_EQ(Vector4::Project(Vector4(1, 2, 3, 4), Vector4(0, 0, 0, 2)), Vector4(0, 0, 0, 4));
    // w counts towards distance like the other components, so the whole step of 4 is taken along
    // it.
    EXPECT_EQ(Vector4::MoveTowards(Vector4::zero(), Vector4(0, 0, 0, 10), 4), Vector4(0, 0, 0, 4));
    EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).normalized().magnitude(), 1);
}

} // namespace
} // namespace engine
