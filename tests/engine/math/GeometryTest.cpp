/*
 * Checks rectangles, boxes, planes and rays at their borders, where the rules differ. Rect counts
 * its minimum edges but not its maximum ones, while Bounds counts all its faces, and touching
 * follows the same split: rectangles that touch do not overlap, boxes that touch do intersect.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Rect.h"

#include "MathTestSupport.h"

namespace engine {
namespace {

TEST(RectTest, ContainsIncludesTheMinimumEdgesOnly) {
    const Rect r(10, 20, 30, 40);
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The rectangle runs from (10, 20) to (40, 60). Leaving out the maximum edges means a point on
    // the border of two adjoining rectangles belongs to just one.
    const Case cases[] = {{{10, 20}, true},  {{25, 40}, true},  {{40, 30}, false}, {{30, 60}, false},
                          {{9.99f, 30}, false}, {{39.99f, 59.99f}, true}, {{40, 60}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(r.Contains(c.point), c.inside);
    }
    // A negative width spans back from x, and only counts with allowInverse.
    const Rect inverse(10, 0, -5, 5);
    EXPECT_FALSE(inverse.Contains(Vector2(7, 1)));
    EXPECT_TRUE(inverse.Contains(Vector3(7, 1, 0), true));
    // With a negative width x itself still counts and the far end does not, so this covers 5 < x
    // <= 10.
    EXPECT_TRUE(inverse.Contains(Vector3(10, 1, 0), true));
    EXPECT_FALSE(inverse.Contains(Vector3(5, 1, 0), true));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Overlaps(Rect(9, 9, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5))); // touching edges
    EXPECT_FALSE(r.Overlaps(Rect(0, -5, 10, 5)));
    // Spans 5 to 15 once the negative width is turned round, which happens only on request.
    EXPECT_FALSE(r.Overlaps(Rect(15, 5, -10, 2)));
    EXPECT_TRUE(r.Overlaps(Rect(15, 5, -10, 2), true));
}

TEST(RectTest, EdgeSettersKeepTheOppositeEdge) {
    Rect r = Rect::MinMaxRect(1, 2, 5, 8);
    EXPECT_EQ(r, Rect(1, 2, 4, 6));
    // The right edge stays at 5, so the width shrinks from 4 to 2. Setting the centre, in
    // contrast, moves the rectangle and keeps its size.
    r.xMin(3);
    EXPECT_EQ(r, Rect(3, 2, 2, 6));
    r.yMax(4);
    EXPECT_EQ(r, Rect(3, 2, 2, 2));
    r.center(Vector2(0, 0));
    EXPECT_EQ(r, Rect(-1, -1, 2, 2));
    EXPECT_EQ(r.max(), Vector2(1, 1));
    // Both directions clamp: the 2 is held at 1 and gives 20 + 200 = 220, and a y of 0 below the
    // rectangle gives 0.
    EXPECT_EQ(Rect::NormalizedToPoint(Rect(10, 20, 100, 200), Vector2(0.25f, 2)), Vector2(35, 220));
    EXPECT_EQ(Rect::PointToNormalized(Rect(10, 20, 100, 200), Vector2(35, 0)), Vector2(0.25f, 0));
}

TEST(BoundsTest, ContainsCountsTheFaces) {
    // The second argument is the full size, not half of it: centre 1 and size 2 give 0 to 2 in x.
    const Bounds b(Vector3(1, 1, 1), Vector3(2, 4, 6));
    ExpectNear(b.min(), Vector3(0, -1, -2));
    ExpectNear(b.max(), Vector3(2, 3, 4));
    EXPECT_TRUE(b.Contains(Vector3(0, -1, -2)));
    EXPECT_TRUE(b.Contains(Vector3(2, 3, 4)));
    EXPECT_TRUE(b.Contains(Vector3(1, 3, 0)));
    EXPECT_FALSE(b.Contains(Vector3(2.0001f, 0, 0)));
    EXPECT_FALSE(b.Contains(Vector3(1, 1, -2.0001f)));
}

TEST(BoundsTest, GrowsIntersectsAndClamps) {
    Bounds b(Vector3::zero(), Vector3(2, 2, 2));
    b.Encapsulate(Vector3(3, 0, 0));
    ExpectNear(b.min(), Vector3(-1, -1, -1));
    ExpectNear(b.max(), Vector3(3, 1, 1));
    ExpectNear(b.center(), Vector3(1, 0, 0));
    b.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(1, 1, 1)));
    ExpectNear(b.max(), Vector3(3, 5.5f, 1));
    // Expand adds to the whole size, 1 on each side: (4, 6.5, 2) becomes (6, 8.5, 4).
    b.Expand(2);
    ExpectNear(b.size(), Vector3(6, 8.5f, 4));
    b.SetMinMax(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(3, 1, 1), Vector3(2, 2, 2)))); // touching faces
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(3.1f, 1, 1), Vector3(2, 2, 2))));
    ExpectNear(b.ClosestPoint(Vector3(5, 1, -3)), Vector3(2, 1, 0));
    ExpectNear(b.ClosestPoint(Vector3(0.5f, 1, 1.5f)), Vector3(0.5f, 1, 1.5f));
}

TEST(PlaneTest, RaycastHitsOnlyInFrontOfTheOrigin) {
    // The plane z = 5, as a camera ray meets it.
    const Plane plane(Vector3::back(), Vector3(0, 0, 5));
    struct Case {
        Vector3 origin;
        Vector3 direction;
        bool hit;
        float enter;
    };
    // The distance is written on a miss as well: negative when the plane lies behind, 0 when the
    // ray is parallel. Direction (0, 0, 2) still gives 5, as distances are measured along a unit
    // vector.
    const Case cases[] = {
        {{0, 0, -10}, {0, 0, 1}, true, 15},
        {{1, 2, 0}, {0, 0, 2}, true, 5},   // direction is normalised
        {{0, 0, 10}, {0, 0, 1}, false, -5}, // plane behind
        {{0, 0, 0}, {1, 0, 0}, false, 0},  // parallel
        {{0, 0, 5}, {0, 0, 1}, false, 0},  // starting on the plane
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.origin.z << " dir " << c.direction.x << "," << c.direction.z);
        const Ray ray(c.origin, c.direction);
        float enter = 123;
        EXPECT_EQ(plane.Raycast(ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
        if (c.hit) {
            EXPECT_NEAR(ray.GetPoint(enter).z, 5, 1e-4f);
        }
    }
    // The order of the points sets the side the normal faces: (0, 1, 0) x (1, 0, 0) = (0, 0, -1),
    // and swapping two points would flip it.
    const Plane fromPoints(Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 0, 0));
    ExpectNear(fromPoints.normal(), Vector3::back());
    EXPECT_EQ(Ray2D(Vector2(1, 1), Vector2(0, 3)).GetPoint(2), Vector2(1, 3));
}

} // namespace
} // namespace engine
