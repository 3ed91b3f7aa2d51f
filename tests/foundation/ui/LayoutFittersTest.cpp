/*
 * Checks the geometry that layout helpers produce, comparing sizes, anchors, pivots and world
 * corners with values worked out from the rectangle given. The first fixture supplies a canvas on
 * which the tests lay out rectangles through Child. Many components first fit themselves when
 * added, so tests change the settings afterwards and then trigger a new fit by a call, a resize or
 * some frames. The orientation fixture builds on the first and adds a scaler, the shared device
 * watcher and listeners that record what the watcher reports, so that a test can count reports as
 * well as read the last one.
 */
#include "foundation/ui/CanvasDimensionOrientation.h"
#include "foundation/ui/ContentControlSize.h"
#include "foundation/ui/DeviceChange.h"
#include "foundation/ui/DynamicGridLayoutGroup.h"
#include "foundation/ui/FollowText.h"
#include "foundation/ui/GridLayoutSizeFitter.h"
#include "foundation/ui/SetRectFeature.h"
#include "foundation/ui/UIContentSizeFitter.h"

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "tests/engine/ui/CanvasFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::DeviceOrientation;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using engine::Vector3;
using testing_support::ExpectNear;

class LayoutFittersTest : public testing_support::CanvasFixture {
protected:
    LayoutFittersTest() {
        canvas = MakeCanvas();
        Step();
    }
    // A null parent means directly under the canvas.
    RectTransform* Child(const std::string& name, RectTransform* parent, Vector2 size) {
        return MakeRect(name, parent ? parent : canvas->transform(), size);
    }
    // World corners run from the lower left clockwise: index 0 is the lower left and 2 the upper
    // right.
    static std::vector<Vector3> Corners(const RectTransform* rt) {
        std::vector<Vector3> corners;
        rt->GetWorldCorners(corners);
        return corners;
    }

    engine::Canvas* canvas = nullptr;
};

TEST_F(LayoutFittersTest, AnchorPresetPutsTheChildInTheParentsCornerWithItsSize) {
    RectTransform* parent = Child("Parent", nullptr, {400, 300});
    RectTransform* child = Child("Child", parent, {100, 50});
    // An offset from the centre that the preset has to discard: the two upper right corners could
    // not meet if any of it were left.
    child->anchoredPosition({-30, 20});
    SetRectFeature::ApplyAnchorPreset(child, TextAnchor::UpperRight, true, true);
    ExpectNear(child->anchorMin(), {1, 1});
    ExpectNear(child->anchorMax(), {1, 1});
    ExpectNear(child->pivot(), {1, 1});
    ExpectNear(Vector2{SetRectFeature::Width(child), SetRectFeature::Height(child)}, {100, 50});
    ExpectNear(Corners(child)[2], Corners(parent)[2]);
}

TEST_F(LayoutFittersTest, PivotAndAnchorChangesLeaveTheRectangleInPlace) {
    RectTransform* rt = Child("Rect", nullptr, {100, 50});
    rt->anchoredPosition({40, 10});
    const std::vector<Vector3> before = Corners(rt);
    const Vector3 local = rt->localPosition();
    SetRectFeature::SetPivot(rt, Vector2{0, 0});
    // Moving the pivot from the centre of a 100 x 50 rectangle to its lower left corner shifts the
    // local position by half the size, (-50, -25). That shift is what keeps the corners where they
    // were.
    ExpectNear(rt->localPosition(), local + Vector3{-50, -25, 0});
    ExpectNear(Corners(rt)[0], before[0]);
    ExpectNear(Corners(rt)[2], before[2]);

    // Size is stored relative to the anchors, so moving them must come with a correction for the
    // rectangle to stay 100 x 50.
    SetRectFeature::SetAnchors(rt, {0, 0}, {0, 0});
    ExpectNear(Vector2{SetRectFeature::Width(rt), SetRectFeature::Height(rt)}, {100, 50});
    EXPECT_NEAR(SetRectFeature::RightEdgeX(rt, false) - SetRectFeature::LeftEdgeX(rt, false), 100, 1e-3);
    // With the flag true the edge is in world space and can be compared with a world corner. The
    // line above uses false and compares only a difference of two edges.
    EXPECT_NEAR(SetRectFeature::UpperEdgeY(rt, true), Corners(rt)[2].y, 1e-3);
}

TEST_F(LayoutFittersTest, PresetPointsAndTheirErrors) {
    struct Case {
        TextAnchor preset;
        Vector2 point;
    };
    // Points run from (0, 0) at the lower left to (1, 1) at the upper right.
    for (const Case& c : std::vector<Case>{{TextAnchor::UpperLeft, {0, 1}},
                                           {TextAnchor::MiddleCenter, {0.5f, 0.5f}},
                                           {TextAnchor::LowerRight, {1, 0}},
                                           {TextAnchor::UpperCenter, {0.5f, 1}}})
        ExpectNear(SetRectFeature::ToViewportCoords(c.preset), c.point);
    // Caught by hand because the message is checked as well as the type; FAIL is reached only if
    // nothing was thrown.
    try {
        SetRectFeature::ToViewportCoords(static_cast<TextAnchor>(9));
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Didn't account for 9");
    }
    // Made without Child, so it has no parent at all, not even the canvas.
    RectTransform* loose = MakeRect("Loose");
    try {
        SetRectFeature::PositionRelativeToParent(loose, TextAnchor::UpperLeft);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Loose needs to have a parent to be positioned relative to it.");
    }
}

TEST_F(LayoutFittersTest, DynamicGridFillsItsRectangle) {
    struct Case {
        const char* name;
        DynamicGridLayoutGroup::Mode mode;
        int32_t column, row;
        Vector2 cell, spacing;
        Vector2 expectCell, expectSpacing;
        engine::RectOffset expectPadding;
    };
    using Mode = DynamicGridLayoutGroup::Mode;
    // For 320 x 200 with 3 columns and 2 rows. Size: (320 - 2 * 10) / 3 = 100 and (200 - 10) / 2 =
    // 95. Spacing only: (320 - 300) / 2 = 10 and (200 - 100) / 1 = 100. Space all also counts the
    // outer margins: 20 / 4 = 5 and 100 / 3 = 33.3, where the whole-number padding keeps 33. A
    // single column gives zero spacing on both axes, and no rows give a zero cell instead of a
    // division by zero.
    const std::vector<Case> cases = {
        {"size", Mode::size, 3, 2, {1, 1}, {10, 10}, {100, 95}, {10, 10}, {}},
        {"spacing only", Mode::spacingOnly, 3, 2, {100, 50}, {0, 0}, {100, 50}, {10, 100}, {}},
        {"spacing only, one column", Mode::spacingOnly, 1, 2, {100, 50}, {3, 3}, {100, 50}, {0, 0}, {}},
        {"space all", Mode::spaceAll, 3, 2, {100, 50}, {10, 10}, {100, 50}, {5, 100.0f / 3}, {5, 5, 33, 33}},
        {"size with no rows", Mode::size, 3, 0, {7, 7}, {10, 10}, {0, 0}, {10, 10}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = Child(c.name, nullptr, {320, 200});
        auto* grid = Add<engine::GridLayoutGroup>(rt);
        // Creation fits the grid with the default settings; the scene's come after.
        auto* dynamic = Add<DynamicGridLayoutGroup>(rt);
        grid->cellSize(c.cell);
        grid->spacing(c.spacing);
        // Set to a fixed count so that the switch to Flexible checked below is a visible change.
        grid->constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        dynamic->dynamicMode = c.mode;
        dynamic->column = c.column;
        dynamic->row = c.row;
        dynamic->Recompute();
        ExpectNear(grid->cellSize(), c.expectCell);
        ExpectNear(grid->spacing(), c.expectSpacing);
        EXPECT_EQ(grid->padding(), c.expectPadding);
        EXPECT_EQ(grid->constraint(), engine::GridLayoutGroup::Constraint::Flexible);
    }
}

TEST_F(LayoutFittersTest, DynamicGridFollowsAResize) {
    RectTransform* rt = Child("Grid", nullptr, {320, 200});
    Add<engine::GridLayoutGroup>(rt)->spacing({10, 10});
    auto* dynamic = Add<DynamicGridLayoutGroup>(rt);
    dynamic->column = 3;
    dynamic->row = 2;
    // The resize alone must refit the grid, with no call to Recompute and no step: (620 - 20) / 3
    // = 200 and (410 - 10) / 2 = 200.
    rt->sizeDelta({620, 410});
    ExpectNear(dynamic->grid->cellSize(), {200, 200});
}

TEST_F(LayoutFittersTest, ContentControlSizeMakesSquareCellsByColumns) {
    // The height plays no part in the cell: two rows in 300 would give 145, yet the cell is 100
    // square. Zero rows make GridCal give a zero cell, while GroupGridCal does not depend on the
    // rows.
    for (int32_t rows : {2, 0}) {
        SCOPED_TRACE(rows);
        RectTransform* rt = Child("Content", nullptr, {540, 300});
        auto* grid = Add<engine::GridLayoutGroup>(rt);
        grid->spacing({10, 10});
        auto* control = Add<ContentControlSize>(rt);
        control->row = rows;
        control->GridCal();
        ExpectNear(grid->cellSize(), rows ? Vector2{100, 100} : Vector2{0, 0});
        control->GroupGridCal();
        // Both results fit five columns in 540. GridCal leaves out the four gaps between them,
        // (540 - 40) / 5 = 100, and this one takes a gap off each column, 540 / 5 - 10 = 98.
        ExpectNear(grid->cellSize(), {98, 98});
    }
}

TEST_F(LayoutFittersTest, GridSizeFitterCountsCellsAddedWhileItSettles) {
    RectTransform* rt = Child("Grid", nullptr, {200, 10});
    auto* grid = Add<GridLayoutSizeFitter>(rt);
    grid->cellSize({100, 100});
    grid->constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->constraintCount(2);
    grid->m_layoutSizeFitter->m_VerticalFit = UISizeFitter::FitMode::PreferredSize;
    // The cells' own size of 10 does not matter, since the grid uses 100 x 100. Four cells in two
    // columns make two rows, so the height is 200.
    for (int i = 0; i < 4; ++i) Child("Cell", rt, {10, 10});
    Step(3);
    EXPECT_NEAR(rt->sizeDelta().y, 200, 1e-3);
    EXPECT_NEAR(rt->sizeDelta().x, 200, 1e-3) << "the unconstrained axis is left alone";
    // Six cells make three rows, so the height must grow to 300 without a call from the test.
    for (int i = 0; i < 2; ++i) Child("Late", rt, {10, 10});
    Step(20);
    EXPECT_NEAR(rt->sizeDelta().y, 300, 1e-3);
}

TEST_F(LayoutFittersTest, ContentFitterCollapsesTheFittedAxisOntoTheLowerAnchor) {
    RectTransform* parent = Child("Parent", nullptr, {500, 400});
    RectTransform* rt = Child("Fitted", parent, {0, 100});
    // Stretched across 0.2 to 0.8 of a 500 wide parent, the rectangle starts 300 wide. Fitting
    // pulls the upper x anchor down to 0.2 so that the width no longer depends on the parent, and
    // then sets it to 150.
    rt->anchorMin({0.2f, 0.5f});
    rt->anchorMax({0.8f, 0.5f});
    Add<engine::LayoutElement>(rt)->preferredWidth(150);
    auto* fitter = Add<UIContentSizeFitter>(rt);
    fitter->horizontalFit(UIContentSizeFitter::FitMode::PreferredSize);
    Step();
    EXPECT_FLOAT_EQ(rt->anchorMin().x, 0.2f);
    EXPECT_FLOAT_EQ(rt->anchorMax().x, 0.2f);
    EXPECT_NEAR(rt->rect().width, 150, 1e-3);
    EXPECT_NEAR(rt->rect().height, 100, 1e-3) << "the unconstrained axis is left alone";
}

TEST_F(LayoutFittersTest, FollowTextWrapsTheTextWithMarginsAndAMinimum) {
    RectTransform* background = Child("Background", nullptr, {10, 10});
    RectTransform* text = Child("Text", background, {50, 20});
    auto* follow = Add<FollowText>(text);
    follow->offset = engine::RectOffset(10, 10, 10, 10);
    follow->min = {200, 80};
    follow->target = background;
    // Called by hand because the target and margins were set after the component was added. The
    // text with its margins is only 70 x 40, so the minimum of 200 x 80 applies.
    follow->SetLayoutHorizontal();
    ExpectNear(Vector2{background->rect().width, background->rect().height}, {200, 80});
    // Now the text is larger than the minimum, 300 + 20 by 100 + 20, and the background follows
    // from the resize alone.
    text->sizeDelta({300, 100});
    ExpectNear(Vector2{background->rect().width, background->rect().height}, {320, 120});
    // The text hangs from the upper left corner, moved in by the left and top margins.
    ExpectNear(text->anchoredPosition(), {10, -10});
    ExpectNear(text->pivot(), {0, 1});
}

class OrientationTest : public LayoutFittersTest {
protected:
    OrientationTest() {
        // With auto rotation the device's orientation decides; a fixed screen setting would
        // override it.
        engine::Screen::orientation(engine::ScreenOrientation::AutoRotation);
        engine::Input::deviceOrientation(DeviceOrientation::LandscapeLeft);
        scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->referenceResolution({1920, 1080});
        watcher = DeviceChange::Instance();
        // Listening starts before the first step, so the watcher's initial report of orientation
        // and size is recorded too. The tests count from that one report.
        watcher->OnOrientationChange.AddListener([this](DeviceOrientation o) { raised.push_back(o); });
        watcher->OnResolutionChange.Add([this](Vector2 size) { sizes.push_back(size); });
        canvas->gameObject()->AddComponent<CanvasDimensionOrientation>();
        Step();
    }
    // Changes the device's orientation, then steps enough frames for the watcher to notice and the
    // scaler to follow.
    void Turn(DeviceOrientation to) {
        engine::Input::deviceOrientation(to);
        Step(26);
    }

    engine::CanvasScaler* scaler = nullptr;
    DeviceChange* watcher = nullptr;
    std::vector<DeviceOrientation> raised;
    std::vector<Vector2> sizes;
};

TEST_F(OrientationTest, ReferenceResolutionTurnsWithTheDevice) {
    ExpectNear(scaler->referenceResolution(), {1920, 1080});
    Turn(DeviceOrientation::Portrait);
    ExpectNear(scaler->referenceResolution(), {1080, 1920});
    Turn(DeviceOrientation::FaceUp);
    // Lying flat keeps the last value.
    ExpectNear(scaler->referenceResolution(), {1080, 1920});
    Turn(DeviceOrientation::LandscapeRight);
    ExpectNear(scaler->referenceResolution(), {1920, 1080});
}

TEST_F(OrientationTest, WatcherReportsOnlyRealChanges) {
    EXPECT_EQ(raised, std::vector<DeviceOrientation>{DeviceOrientation::LandscapeLeft});
    ASSERT_EQ(sizes.size(), 1u);
    ExpectNear(sizes[0], {1000, 600});
    // Neither value says which way up the screen is, so the last real orientation stands and
    // nothing is raised.
    Turn(DeviceOrientation::FaceUp);
    Turn(DeviceOrientation::Unknown);
    EXPECT_EQ(raised.size(), 1u) << "flat and undetermined raise nothing";
    Turn(DeviceOrientation::Portrait);
    EXPECT_EQ(raised.back(), DeviceOrientation::Portrait);
    EXPECT_EQ(raised.size(), 2u);

    engine::Screen::SetResolution(800, 1200);
    Step(26);
    ASSERT_EQ(sizes.size(), 2u);
    ExpectNear(sizes[1], {800, 1200});

    // No frame is stepped between this and the device's turn, so the watcher meets both changes
    // together and must raise one event, for the screen's fixed setting.
    engine::Screen::orientation(engine::ScreenOrientation::LandscapeRight);
    Turn(DeviceOrientation::PortraitUpsideDown);
    EXPECT_EQ(raised.back(), DeviceOrientation::LandscapeRight) << "a fixed setting wins over the device";
    EXPECT_EQ(raised.size(), 3u);
    // A long wait without a change: the watcher must not report the same orientation again.
    Step(60);
    EXPECT_EQ(raised.size(), 3u);
    // The screen is still 800 x 1200 here, so the reference follows the reported orientation and
    // not the screen's shape.
    ExpectNear(scaler->referenceResolution(), {1920, 1080});
}

} // namespace
