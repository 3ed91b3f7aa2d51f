/*
 * Shared checks for the math tests: vectors are compared component by component and rotations by
 * the angle between them, and a mismatch is recorded without ending the test.
 */
#pragma once
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace engine {

inline constexpr float kTolerance = 1e-4f;

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two quaternions describe the same rotation (q and -q included).
inline void ExpectSameRotation(Quaternion actual, Quaternion expected, float toleranceDegrees = 0.01f) {
    // The comparison is strict, so a tolerance of 0 fails even for identical rotations.
    EXPECT_LT(Quaternion::Angle(actual, expected), toleranceDegrees)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w << ") vs (" << expected.x
        << ", " << expected.y << ", " << expected.z << ", " << expected.w << ")";
}

} // namespace engine
