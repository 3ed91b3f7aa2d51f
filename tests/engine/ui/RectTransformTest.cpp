/*
 * Checks how anchors, offsets, pivot and size combine into a rectangle, and what happens to it
 * when the parent is resized or replaced. Most tests place a child in a 1000 × 600 parent whose
 * lower-left corner is the world origin, so world coordinates can be read directly as distances
 * from the parent's left and bottom edges. Setters are applied to the child or the parent, and the
 * result is read back at once through world corners, position or the anchored values. The last
 * test adds a canvas scale, where layout units and pixels differ.
 */
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "tests/engine/ui/CanvasFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using testing_support::ExpectNear;

class RectTransformTest : public testing_support::CanvasFixture {
protected:
    // A 1000 × 600 parent whose lower-left corner is the world origin.
    RectTransform* MakeParent() {
        // Without a parent the anchored position acts as a world position. Moving the pivot to the
        // lower-left corner and then setting the position to zero is what puts that corner at the
        // origin.
        RectTransform* parent = MakeRect("Parent", nullptr, {1000, 600});
        parent->pivot({0, 0});
        parent->anchoredPosition({0, 0});
        return parent;
    }
    // Corners 0 and 2 are the lower-left and upper-right ones, which describe the whole box as
    // long as nothing is rotated.
    static Rect WorldBox(const RectTransform* rt) {
        std::vector<Vector3> c;
        rt->GetWorldCorners(c);
        return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    }
};

// Counts calls to the dimension hook, so a test can tell a resize from a mere move.
struct Counter : UIBehaviour {
    int changes = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
};

TEST_F(RectTransformTest, AnchorsOffsetsAndPivotPlaceTheRectangleInItsParent) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;  // world box inside the 1000 × 600 parent at the origin
    };
    // Second case: the anchor point (500, 300) plus (10, −20) puts the centre at (510, 280), and
    // half of 100 × 50 on either side gives 460 to 560 and 255 to 305. Fourth case: full stretch
    // with a size delta of (−20, −40) leaves 980 × 560, centred. Last case: the pivot on the right
    // edge sits 5 inside the parent, at 995, and the width of 50 extends left to 945.
    const Case cases[] = {
        {{0.1f, 0.2f}, {0.3f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, Rect::MinMaxRect(100, 120, 300, 300)},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, Rect::MinMaxRect(460, 255, 560, 305)},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, Rect::MinMaxRect(500, 250, 600, 300)},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, Rect::MinMaxRect(10, 20, 990, 580)},
        {{1, 0}, {1, 1}, {1, 0.5f}, {-5, 0}, {50, 0}, Rect::MinMaxRect(945, 0, 995, 600)},
    };
    RectTransform* parent = MakeParent();
    for (const Case& c : cases) {
        RectTransform* child = MakeRect("Child", parent);
        child->anchorMin(c.anchorMin);
        child->anchorMax(c.anchorMax);
        child->pivot(c.pivot);
        child->sizeDelta(c.sizeDelta);
        child->anchoredPosition(c.anchoredPosition);
        const Rect box = WorldBox(child);
        ExpectNear(box.min(), c.expected.min());
        ExpectNear(box.max(), c.expected.max());
        ExpectNear(child->rect().size(), c.expected.size());
        // The local rectangle is measured from the pivot. In the first case, 200 × 180 with a
        // centred pivot starts at (−100, −90).
        ExpectNear(child->rect().position(), -Vector2::Scale(c.pivot, c.expected.size()));
    }
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsetsMoveTheCornersTheyName) {
    RectTransform* parent = MakeParent();
    RectTransform* child = MakeRect("Child", parent);
    child->anchorMin({0, 0});
    child->anchorMax({1, 1});
    child->offsetMin({10, 20});
    child->offsetMax({-30, -40});
    ExpectNear(WorldBox(child).min(), {10, 20});
    // The upper offset counts from the parent's upper-right corner: 1000 − 30 = 970 and 600 − 40 =
    // 560.
    ExpectNear(WorldBox(child).max(), {970, 560});
    ExpectNear(child->offsetMin(), {10, 20});
    ExpectNear(child->offsetMax(), {-30, -40});

    struct Case {
        RectTransform::Edge edge;
        Rect expected;
    };
    // An inset of 15 and a size of 100 apply along the axis of the named edge, while the other
    // axis keeps its stretched extent. For Right, the box ends at 1000 − 15 = 985 and starts at
    // 885, still spanning 20 to 560 vertically.
    const Case edges[] = {
        {RectTransform::Edge::Left, Rect::MinMaxRect(15, 20, 115, 560)},
        {RectTransform::Edge::Right, Rect::MinMaxRect(885, 20, 985, 560)},
        {RectTransform::Edge::Bottom, Rect::MinMaxRect(15, 15, 985, 115)},
        {RectTransform::Edge::Top, Rect::MinMaxRect(15, 485, 985, 585)},
    };
    for (const Case& c : edges) {
        // The inset call replaces the placement along its axis, so the stretched starting state is
        // restored before each edge.
        child->anchorMin({0, 0});
        child->anchorMax({1, 1});
        child->offsetMin({15, 20});
        child->offsetMax({-15, -40});
        child->SetInsetAndSizeFromParentEdge(c.edge, 15, 100);
        const Rect box = WorldBox(child);
        ExpectNear(box.min(), c.expected.min());
        ExpectNear(box.max(), c.expected.max());
    }
}

TEST_F(RectTransformTest, PivotAndSizeChangesKeepThePivotPoint) {
    RectTransform* parent = MakeParent();
    RectTransform* child = MakeRect("Child", parent, {200, 100});
    child->anchoredPosition({50, 0});
    const Vector3 pivotPoint = child->position();  // (550, 300)

    // The pivot's world point stays put and the rectangle shifts around it: its lower-left corner
    // moves from (450, 250) to (550, 300).
    child->pivot({0, 0});
    ExpectNear(child->position(), pivotPoint);
    ExpectNear(WorldBox(child).min(), {550, 300});

    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 400);
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 10);
    ExpectNear(child->position(), pivotPoint);
    ExpectNear(child->rect().size(), {400, 10});

    // Stretched anchors: the size beyond the span is what changes.
    child->anchorMin({0.25f, 0});
    child->anchorMax({0.75f, 1});
    // The anchors span 0.5 × 1000 = 500, so a width of 300 is stored as a size delta of 300 − 500
    // = −200.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(child->sizeDelta().x, -200);
    EXPECT_FLOAT_EQ(child->rect().width, 300);
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsSizeAndDirectPlacement) {
    RectTransform* parent = MakeParent();
    RectTransform* child = MakeRect("Child", parent, {10, 10});
    child->anchorMin({1, 1});
    child->anchorMax({1, 1});
    child->anchoredPosition({-5, -5});
    ExpectNear(child->position(), {995, 595, 0});

    // The parent grows: the child keeps its anchored position at the new corner.
    parent->sizeDelta({2000, 1000});
    ExpectNear(child->position(), {1995, 995, 0});
    ExpectNear(child->anchoredPosition(), {-5, -5});

    // Placed directly: the anchored position follows, and survives a resize.
    child->localPosition({1900, 900, 3});
    ExpectNear(child->anchoredPosition(), {-100, -100});
    EXPECT_FLOAT_EQ(child->anchoredPosition3D().z, 3);
    parent->sizeDelta({1000, 600});
    ExpectNear(child->position(), {900, 500, 3});
}

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredPositionOrTheWorldPosition) {
    RectTransform* parent = MakeParent();
    RectTransform* other = MakeRect("Other", nullptr, {400, 400});
    other->pivot({0, 0});
    other->anchoredPosition({2000, 0});
    for (bool worldStays : {false, true}) {
        RectTransform* child = MakeRect("Child", parent, {10, 10});
        child->anchorMin({0, 0});
        child->anchorMax({0, 0});
        child->anchoredPosition({20, 30});
        // The new parent's lower-left corner is at x = 2000. Keeping the anchored x of 20 moves
        // the child to world x 2020; keeping world x 20 requires an anchored x of 20 − 2000 =
        // −1980.
        child->SetParent(other, worldStays);
        if (worldStays) {
            ExpectNear(child->position(), {20, 30, 0});
            ExpectNear(child->anchoredPosition(), {-1980, 30});
        } else {
            ExpectNear(child->anchoredPosition(), {20, 30});
            ExpectNear(child->position(), {2020, 30, 0});
        }
    }
}

TEST_F(RectTransformTest, TemplatesInstantiatedUnderAParentKeepTheirAnchoredPlacement) {
    RectTransform* parent = MakeParent();
    // The badge is described without a parent, so its anchors gain their meaning on instantiation:
    // the upper-right corner lands at (1000 − 10, 600 − 10), and 40 × 20 extends left and down
    // from there.
    const ObjectTemplate badge("Badge", [] {
        RectTransform* rt = MakeRect("Badge", nullptr, {40, 20});
        rt->anchorMin({1, 1});
        rt->anchorMax({1, 1});
        rt->pivot({1, 1});
        rt->anchoredPosition({-10, -10});
        return rt->gameObject();
    });
    auto* copy = static_cast<RectTransform*>(Object::Instantiate(badge, parent)->transform());
    const Rect box = WorldBox(copy);
    ExpectNear(box.max(), {990, 590});
    ExpectNear(box.min(), {950, 570});
}

TEST_F(RectTransformTest, DimensionHookRunsWhenTheRectangleChangesNotWhenItMoves) {
    RectTransform* parent = MakeParent();
    RectTransform* child = MakeRect("Child", parent);
    child->anchorMin({0, 0});
    child->anchorMax({1, 0});
    // Attached after the anchors are set, so that those changes stay out of the count.
    auto* own = Add<Counter>(child);
    child->anchoredPosition({5, 5});
    child->localPosition({1, 2, 3});
    EXPECT_EQ(own->changes, 0);
    child->sizeDelta({0, 50});
    EXPECT_EQ(own->changes, 1);
    parent->sizeDelta({500, 600});  // stretched horizontally: the child's width changes too
    EXPECT_EQ(own->changes, 2);
    parent->sizeDelta({500, 300});  // not stretched vertically: no change
    EXPECT_EQ(own->changes, 2);
    // A disabled component no longer receives the hook, even though the rectangle does change.
    own->enabled(false);
    child->sizeDelta({0, 10});
    EXPECT_EQ(own->changes, 2);
}

TEST_F(RectTransformTest, WorldCornersUnderAScaledOverlayCanvas) {
    // Both axes have the same ratio to the reference resolution, 1600 / 800 = 1200 / 600 = 2, so
    // the scale does not depend on how the scaler weighs width against height.
    Screen::SetResolution(1600, 1200);
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->referenceResolution({800, 600});
    auto* root = static_cast<RectTransform*>(canvas->transform());
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    ExpectNear(root->rect().size(), {800, 600});

    RectTransform* child = MakeRect("Child", root, {100, 50});
    // Offsets are scaled as well: 100 units right of the centre is 800 + 2 × 100 = 1000 in pixels.
    child->anchoredPosition({100, 0});
    const Rect box = WorldBox(child);
    ExpectNear(box.min(), {900, 550});  // centre (1000, 600), size 200 × 100 in pixels
    ExpectNear(box.max(), {1100, 650});
}

} // namespace
} // namespace engine
