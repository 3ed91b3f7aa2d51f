#include "MathTestSupport.h"

namespace engine {
namespace {

struct EulerCase {
    Vector3 angles;
    Vector3 input;
    Vector3 rotated;
};

TEST(QuaternionTest, EulerRotatesAboutZThenXThenY) {
    const EulerCase cases[] = {
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        // z first turns right to up, then x turns up to forward, then y turns forward to right.
        {{90, 90, 90}, Vector3::right(), Vector3::right()},
        {{90, 90, 0}, Vector3::up(), Vector3::right()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angles.x << "," << c.angles.y << "," << c.angles.z);
        ExpectNear(Quaternion::Euler(c.angles) * c.input, c.rotated);
    }
}

TEST(QuaternionTest, EulerEqualsTheProductOfAxisRotations) {
    const Quaternion composed = Quaternion::AngleAxis(45, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                                Quaternion::AngleAxis(60, Vector3::forward());
    ExpectSameRotation(Quaternion::Euler(30, 45, 60), composed);
    EXPECT_TRUE(Quaternion::Euler(30, 45, 60) == composed);
}

TEST(QuaternionTest, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}},
        {{0, 0, 0}, {0, 0, 0}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{10, 370, 720}, {10, 10, 0}},
        {{89.9f, 20, 40}, {89.9f, 20, 40}},
        // x beyond 90 comes back as the equivalent rotation with x in [270, 360) or [0, 90].
        {{120, 0, 0}, {60, 180, 180}},
        {{200, 10, 20}, {340, 190, 200}},
        // Looking straight up or down: only y - z (or y + z) is defined, reported with z = 0.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 50, 20}, {90, 30, 0}},
        {{270, 50, 20}, {270, 70, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        ExpectNear(e, c.out, 2e-3f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        ExpectSameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in));
    }
}

TEST(QuaternionTest, AngleAxisRoundTripsAndComposes) {
    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(135, Vector3(0, 2, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 135, 1e-3f);
    ExpectNear(axis, Vector3::up());
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0);
    ExpectNear(axis, Vector3::right());
    EXPECT_TRUE(Quaternion::AngleAxis(30, Vector3::zero()) == Quaternion::identity());

    const Quaternion q = Quaternion::Euler(10, 20, 30);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity());
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(50, Vector3(1, 1, 0))), 50, 1e-2f);
    // q and -q are one rotation: Angle says so even though == (a dot-product test) does not.
    const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_EQ(Quaternion::Angle(q, negated), 0);
    EXPECT_FALSE(q == negated);
}

TEST(QuaternionTest, SlerpAndLerpTakeTheShortArcAndClampT) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::up());
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::up()));
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Quaternion::Slerp(a, b, -1.0f), a);
    // The same end written as -b must still go the short way.
    const Quaternion negatedB{-b.x, -b.y, -b.z, -b.w};
    ExpectSameRotation(Quaternion::Slerp(a, negatedB, 0.5f), Quaternion::AngleAxis(45, Vector3::up()));
    const Quaternion halfway = Quaternion::Lerp(a, negatedB, 0.5f);
    ExpectSameRotation(halfway, Quaternion::AngleAxis(45, Vector3::up()));
    EXPECT_NEAR(Quaternion::Dot(halfway, halfway), 1.0f, 1e-5f);
    // Nearly equal ends take the linear path without dividing by zero.
    const Quaternion tiny = Quaternion::AngleAxis(0.001f, Vector3::up());
    ExpectSameRotation(Quaternion::Slerp(a, tiny, 0.5f), Quaternion::AngleAxis(0.0005f, Vector3::up()));
}

TEST(QuaternionTest, LookRotationBuildsTheBasis) {
    const Vector3 forward = Vector3(1, 0, 1).normalized();
    const Quaternion q = Quaternion::LookRotation(forward);
    ExpectNear(q * Vector3::forward(), forward);
    ExpectNear(q * Vector3::up(), Vector3::up());
    ExpectSameRotation(q, Quaternion::Euler(0, 45, 0));

    // A tilted up is made perpendicular to forward; the up axis stays in the plane of the two.
    const Quaternion rolled = Quaternion::LookRotation(Vector3::forward(), Vector3(1, 1, 0.5f));
    ExpectNear(rolled * Vector3::up(), Vector3(1, 1, 0).normalized());

    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
    // Up parallel to forward: the shortest turn from the forward axis.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    ExpectNear(Quaternion::LookRotation(Vector3::back()) * Vector3::forward(), Vector3::back());
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheDelta) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::AngleAxis(90, Vector3::up());
    struct Case {
        float delta;
        float expectedAngle; // from `from`, about +y
    };
    const Case cases[] = {{30, 30}, {90, 90}, {300, 90}, {0, 0}, {-20, -20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delta);
        ExpectSameRotation(Quaternion::RotateTowards(from, to, c.delta),
                           Quaternion::AngleAxis(c.expectedAngle, Vector3::up()));
    }
    EXPECT_TRUE(Quaternion::RotateTowards(to, to, 5) == to);
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionOntoAnother) {
    const Vector3 pairs[][2] = {
        {Vector3::right(), Vector3::up()},
        {Vector3(1, 2, 3), Vector3(-2, 0.5f, 1)},
        {Vector3::forward(), Vector3::back()},
        {Vector3::right(), Vector3::left()},
        {Vector3::up(), Vector3(0, 5, 0)},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(testing::Message() << p[0].x << "," << p[0].y << "," << p[0].z);
        ExpectNear(Quaternion::FromToRotation(p[0], p[1]) * p[0].normalized(), p[1].normalized());
    }
    EXPECT_TRUE(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()) == Quaternion::identity());
}

} // namespace
} // namespace engine
