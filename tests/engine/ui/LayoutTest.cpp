/*
 * Drives UI layout through small hand-built hierarchies and compares the resulting rectangles and
 * reported sizes with numbers worked out by hand. A typical test builds a container under a fresh
 * canvas, configures a group or fitter on it and adds children with known layout sizes. Layout
 * then runs either through a forced rebuild, which gives an immediate result, or through Step,
 * which exercises the deferred rebuild of a frame. Placement is read back through world corners,
 * while reported sizes come from LayoutUtility. Two recorder components append to a shared log so
 * that the order of the layout calls can be checked as well.
 */
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/CanvasFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testing_support::ExpectNear;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A child's box relative to its parent's upper-left corner, y growing downwards.
struct Box {
    // The field order matters because the tables below fill boxes positionally as {x, y, w, h}.
    float x, y, w, h;
};

class LayoutTest : public testing_support::CanvasFixture {
protected:
    // A new canvas is made on each call, so destroying container->root() removes the whole
    // hierarchy of one table case before the next is built.
    RectTransform* MakeContainer(Vector2 size) {
        RectTransform* root = static_cast<RectTransform*>(MakeCanvas()->transform());
        return MakeRect("Container", root, size);
    }
    // The rectangle itself also starts at prefW × prefH, which is why the case with size control
    // off can expect 50 × 20 and 100 × 20 unchanged. Minimum and preferred height are equal, so a
    // group that controls height has no range to shrink a child within.
    static RectTransform* AddChild(RectTransform* parent, float minW, float prefW, float flexW, float prefH = 20) {
        RectTransform* child = MakeRect("Child" + std::to_string(parent->childCount()), parent, {prefW, prefH});
        auto* element = child->gameObject()->AddComponent<LayoutElement>();
        element->minWidth(minW);
        element->preferredWidth(prefW);
        element->flexibleWidth(flexW);
        element->minHeight(prefH);
        element->preferredHeight(prefH);
        return child;
    }
    // Corners arrive as lower-left, upper-left, upper-right, lower-right, so index 1 is the corner
    // that positions are measured from. The differences are in world units and match layout units
    // as long as the canvas scale is 1 and nothing is rotated.
    static Box BoxOf(const RectTransform* child) {
        const auto* parent = static_cast<const RectTransform*>(child->parent());
        std::vector<Vector3> p, c;
        parent->GetWorldCorners(p);
        child->GetWorldCorners(c);
        return {c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
    }
    static void ExpectBoxes(const RectTransform* parent, const std::vector<Box>& expected) {
        // A failure here returns before the loop can index past the end of expected. It leaves
        // this helper but not the calling test, which continues with its next statement.
        ASSERT_EQ(parent->childCount(), static_cast<int>(expected.size()));
        for (int i = 0; i < parent->childCount(); ++i) {
            const Box b = BoxOf(static_cast<const RectTransform*>(parent->GetChild(i)));
            const Box& e = expected[static_cast<std::size_t>(i)];
            EXPECT_NEAR(b.x, e.x, 1e-3f) << "child " << i;
            EXPECT_NEAR(b.y, e.y, 1e-3f) << "child " << i;
            EXPECT_NEAR(b.w, e.w, 1e-3f) << "child " << i;
            EXPECT_NEAR(b.h, e.h, 1e-3f) << "child " << i;
        }
    }
};

// Padding of 10 + 10 and spacing of 10 leave two children 370 units to share in a 400-wide
// container, and 70 in a 100-wide one.
TEST_F(LayoutTest, HorizontalGroupSharesItsWidthByMinPreferredAndFlexibleSizes) {
    struct ChildSpec {
        float min, preferred, flexible;
    };
    struct Case {
        const char* name;
        float width;
        bool control, expand, reverse;
        TextAnchor alignment;
        std::vector<ChildSpec> children;
        std::vector<Box> expected;
    };
    // Surplus: 370 − 150 = 220 splits 1:3 into 55 and 165, giving 105 and 265. Forced expansion
    // gives both children an equal share, 110 each. Too narrow: 70 is 20 above the minimum total
    // of 50, out of a min-to-preferred span of 100, so a child gets a fifth of its own span: 20 +
    // 6 = 26 and 30 + 14 = 44. Centred: 160 of content starts at 10 + (380 − 160) / 2 = 120.
    // Reversed: the block starts at 400 − 10 − 160 = 230, second child first.
    const std::vector<Case> cases = {
        {"preferred sizes, packed left", 400, true, false, false, TextAnchor::UpperLeft,
         {{20, 50, 0}, {30, 100, 0}}, {{10, 5, 50, 90}, {70, 5, 100, 90}}},
        {"surplus shared by flexible sizes", 400, true, false, false, TextAnchor::UpperLeft,
         {{20, 50, 1}, {30, 100, 3}}, {{10, 5, 105, 90}, {125, 5, 265, 90}}},
        {"force expand", 400, true, true, false, TextAnchor::UpperLeft,
         {{20, 50, 0}, {30, 100, 0}}, {{10, 5, 160, 90}, {180, 5, 210, 90}}},
        {"too narrow: between min and preferred", 100, true, false, false, TextAnchor::UpperLeft,
         {{20, 50, 0}, {30, 100, 0}}, {{10, 5, 26, 90}, {46, 5, 44, 90}}},
        {"sizes kept, centred", 400, false, false, false, TextAnchor::MiddleCenter,
         {{20, 50, 0}, {30, 100, 0}}, {{120, 40, 50, 20}, {180, 40, 100, 20}}},
        {"reversed", 400, true, false, true, TextAnchor::UpperRight,
         {{20, 50, 0}, {30, 100, 0}}, {{340, 5, 50, 90}, {230, 5, 100, 90}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* container = MakeContainer({c.width, 100});
        auto* group = Add<HorizontalLayoutGroup>(container);
        group->padding(RectOffset(10, 10, 5, 5));
        group->spacing(10);
        group->childControlWidth(c.control);
        group->childControlHeight(c.control);
        group->childForceExpandWidth(c.expand);
        // Expansion in height stays on for the whole table. Controlled children stretch to 100 − 5
        // − 5 = 90; with control off a child keeps its 20 and is centred in that space, at 5 + (90
        // − 20) / 2 = 40.
        group->childForceExpandHeight(true);
        group->reverseArrangement(c.reverse);
        group->childAlignment(c.alignment);
        for (const ChildSpec& s : c.children) AddChild(container, s.min, s.preferred, s.flexible);
        LayoutRebuilder::ForceRebuildLayoutImmediate(container);
        ExpectBoxes(container, c.expected);
        Object::DestroyImmediate(container->root()->gameObject());
    }
}

// Along the stacking axis the group adds up children and spacing; across it the widest child
// decides, so the preferred width uses 80 alone and not 60 + 80.
TEST_F(LayoutTest, VerticalGroupStacksChildrenAndReportsItsSizes) {
    RectTransform* container = MakeContainer({200, 300});
    auto* group = Add<VerticalLayoutGroup>(container);
    group->padding(RectOffset(4, 6, 10, 10));
    group->spacing(5);
    group->childForceExpandHeight(false);
    group->childForceExpandWidth(false);
    group->childAlignment(TextAnchor::LowerRight);
    AddChild(container, 10, 60, 0, 30);
    AddChild(container, 10, 80, 0, 40);
    // At 500 × 500 this child would swamp the preferred totals if it were counted, and its
    // anchored position would change if the group placed it. The checks below cover both sides of
    // ignoreLayout.
    RectTransform* ignored = AddChild(container, 10, 500, 0, 500);
    ignored->GetComponent<LayoutElement>()->ignoreLayout(true);
    ignored->anchoredPosition({7, 7});
    LayoutRebuilder::ForceRebuildLayoutImmediate(container);

    // Bottom-aligned: 300 − 10 − (30 + 5 + 40) = 215 below the top, right-aligned at 200 − 6.
    const Box first = BoxOf(static_cast<RectTransform*>(container->GetChild(0)));
    const Box second = BoxOf(static_cast<RectTransform*>(container->GetChild(1)));
    EXPECT_NEAR(first.y, 215, 1e-3f);
    EXPECT_NEAR(first.x + first.w, 194, 1e-3f);
    EXPECT_NEAR(first.w, 60, 1e-3f);
    // The second child follows the first after the spacing: 215 + 30 + 5 = 250.
    EXPECT_NEAR(second.y, 250, 1e-3f);
    EXPECT_NEAR(second.h, 40, 1e-3f);
    ExpectNear(ignored->anchoredPosition(), {7, 7});

    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(container), 10 + 30 + 5 + 40 + 10);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(container), 4 + 80 + 6);
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(container), 4 + 10 + 6);
}

TEST_F(LayoutTest, GridPlacesCellsByCornerAxisAndConstraint) {
    using Grid = GridLayoutGroup;
    struct Case {
        const char* name;
        Grid::Constraint constraint;
        Grid::Corner corner;
        Grid::Axis axis;
        TextAnchor alignment;
        std::vector<std::pair<float, float>> expected;  // cell positions from the upper-left corner
    };
    // From one cell to the next is 110 across and 60 down. Flexible fits (330 − 10 + 10) / 110 = 3
    // columns; the added 10 is there because the last column needs no spacing after it. In the
    // centred case two columns by three rows take 210 × 170, so the block starts at x = 5 + (320 −
    // 210) / 2 = 60 and y = 5 + (350 − 170) / 2 = 95. Filling from the lower-left corner puts the
    // first row at 95 + 2 × 60 = 215 and the fifth cell at the top.
    const std::vector<Case> cases = {
        {"flexible: as many columns as fit", Grid::Constraint::Flexible, Grid::Corner::UpperLeft,
         Grid::Axis::Horizontal, TextAnchor::UpperLeft, {{5, 5}, {115, 5}, {225, 5}, {5, 65}, {115, 65}}},
        {"two columns", Grid::Constraint::FixedColumnCount, Grid::Corner::UpperLeft, Grid::Axis::Horizontal,
         TextAnchor::UpperLeft, {{5, 5}, {115, 5}, {5, 65}, {115, 65}, {5, 125}}},
        {"two columns from the upper right", Grid::Constraint::FixedColumnCount, Grid::Corner::UpperRight,
         Grid::Axis::Horizontal, TextAnchor::UpperLeft, {{115, 5}, {5, 5}, {115, 65}, {5, 65}, {115, 125}}},
        {"two rows, filled down first", Grid::Constraint::FixedRowCount, Grid::Corner::UpperLeft,
         Grid::Axis::Vertical, TextAnchor::UpperLeft, {{5, 5}, {5, 65}, {115, 5}, {115, 65}, {225, 5}}},
        {"two columns, centred", Grid::Constraint::FixedColumnCount, Grid::Corner::LowerLeft,
         Grid::Axis::Horizontal, TextAnchor::MiddleCenter, {{60, 215}, {170, 215}, {60, 155}, {170, 155}, {60, 95}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* container = MakeContainer({330, 360});
        auto* grid = Add<GridLayoutGroup>(container);
        grid->padding(RectOffset(5, 5, 5, 5));
        grid->cellSize({100, 50});
        grid->spacing({10, 10});
        grid->constraint(c.constraint);
        // The count is passed in the flexible case too, where three expected columns show that it
        // has no effect.
        grid->constraintCount(2);
        grid->startCorner(c.corner);
        grid->startAxis(c.axis);
        grid->childAlignment(c.alignment);
        // The 7 × 7 starting size differs from the cell size, so the expected 100 × 50 has to come
        // from the grid.
        for (int i = 0; i < 5; ++i) MakeRect("Cell", container, {7, 7});
        LayoutRebuilder::ForceRebuildLayoutImmediate(container);
        std::vector<Box> expected;
        for (auto [x, y] : c.expected) expected.push_back({x, y, 100, 50});
        ExpectBoxes(container, expected);
        Object::DestroyImmediate(container->root()->gameObject());
    }
}

TEST_F(LayoutTest, GridReportsTheSizeItsRowsAndColumnsNeed) {
    RectTransform* container = MakeContainer({330, 360});
    auto* grid = Add<GridLayoutGroup>(container);
    grid->padding(RectOffset(5, 5, 5, 5));
    grid->cellSize({100, 50});
    grid->spacing({10, 10});
    for (int i = 0; i < 5; ++i) MakeRect("Cell", container);
    // The constraint count is not set in this test, so the expected two columns rest on its
    // default. Five cells in two columns need three rows.
    grid->constraint(GridLayoutGroup::Constraint::FixedColumnCount);
    LayoutRebuilder::ForceRebuildLayoutImmediate(container);
    // The leading 10 is the padding of both sides, and the trailing 10 removes the spacing counted
    // after the last cell: 10 + 220 − 10 = 210.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(container), 10 + 2 * 110 - 10);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(container), 10 + 3 * 60 - 10);
    grid->constraint(GridLayoutGroup::Constraint::Flexible);  // three columns fit in 330
    LayoutRebuilder::ForceRebuildLayoutImmediate(container);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(container), 10 + 2 * 60 - 10);
    // A flexible grid can shrink to a single column, so its minimum width is one cell plus
    // padding, 110, even while three columns are in use.
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(container), 10 + 110 - 10);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsTheContentToItsGroupByTheEndOfTheFrame) {
    RectTransform* content = MakeContainer({300, 10});
    // Both vertical anchors lie at the parent's top, so the height is independent of the parent's.
    // The horizontal anchors stretch across 60% of the parent, which the width check at the end
    // depends on.
    content->anchorMin({0.2f, 1});
    content->anchorMax({0.8f, 1});
    content->pivot({0.5f, 1});
    auto* group = Add<VerticalLayoutGroup>(content);
    group->padding(RectOffset(0, 0, 10, 10));
    group->spacing(5);
    auto* fitter = Add<ContentSizeFitter>(content);
    fitter->verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    AddChild(content, 0, 50, 0, 30);
    Step();
    // One child gives 10 + 30 + 10 = 50. The second adds its 40 and a spacing of 5, which makes
    // 95.
    EXPECT_FLOAT_EQ(content->rect().height, 50);
    const Vector3 top = content->position();

    RectTransform* second = AddChild(content, 0, 50, 0, 40);  // the group notices before the frame is drawn
    Step();
    EXPECT_FLOAT_EQ(content->rect().height, 95);
    ExpectNear(content->position(), top);  // grown downwards from its top pivot
    // Deactivating a child has to trigger a new layout as well: its height and the spacing before
    // it drop out of the total.
    second->gameObject()->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(content->rect().height, 50);
    second->gameObject()->SetActive(true);

    fitter->horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Step();
    // The fitter reaches a width of 50 while the stretched anchors stay as they were, so the size
    // offset has to absorb the difference from the anchor span.
    EXPECT_FLOAT_EQ(content->anchorMin().x, 0.2f);
    EXPECT_FLOAT_EQ(content->rect().width, 50);
}

// Measures the layout once the frame's end is reached, as app code does.
struct EndOfFrameProbe : MonoBehaviour {
    RectTransform* target = nullptr;
    // Stays at −1 if the coroutine never gets to measure, which then fails the comparison with the
    // earlier width.
    float seenWidth = -1;
    void Start() override { StartCoroutine(Probe()); }
    // Since target is read after the wait, it may be assigned once AddComponent has returned,
    // provided that happens before the frame ends.
    IEnumerator Probe() {
        co_await WaitForEndOfFrame{};
        seenWidth = target->rect().width;
    }
};

TEST_F(LayoutTest, LayoutMarkedDuringAFrameIsDoneBeforeItsEnd) {
    RectTransform* label = MakeContainer({10, 10});
    Text* text = Add<Text>(label);
    text->text("Hello");
    auto* fitter = Add<ContentSizeFitter>(label);
    fitter->horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Step();
    EXPECT_FLOAT_EQ(label->rect().width, text->preferredWidth());

    const float shortWidth = label->rect().width;
    text->text("Hello, world");
    // Added after the text change and before Step, so that the probe starts and measures in the
    // same frame that has to carry out the pending layout.
    auto* probe = MakeCanvas("Probe")->gameObject()->AddComponent<EndOfFrameProbe>();
    probe->target = label;
    Step();
    EXPECT_GT(probe->seenWidth, shortWidth);
    EXPECT_FLOAT_EQ(probe->seenWidth, text->preferredWidth());
}

TEST_F(LayoutTest, AspectRatioFitterModes) {
    using Mode = AspectRatioFitter::AspectMode;
    struct Case {
        Mode mode;
        Vector2 expected;
    };
    // With a ratio of 2 in a 400 × 300 parent, fitting is limited by width (400 / 2 = 200 fits
    // into 300) and enveloping by height (300 × 2 = 600 covers 400). The other two modes ignore
    // the parent and derive one side of the 120 × 80 child from the other: 120 / 2 = 60 and 80 × 2
    // = 160.
    const Case cases[] = {
        {Mode::FitInParent, {400, 200}},
        {Mode::EnvelopeParent, {600, 300}},
        {Mode::WidthControlsHeight, {120, 60}},
        {Mode::HeightControlsWidth, {160, 80}},
    };
    for (const Case& c : cases) {
        RectTransform* parent = MakeContainer({400, 300});
        RectTransform* child = MakeRect("Child", parent, {120, 80});
        auto* fitter = Add<AspectRatioFitter>(child);
        fitter->aspectRatio(2);
        fitter->aspectMode(c.mode);
        // No Step or rebuild comes before this check, so setting the mode has to resize the child
        // at once.
        ExpectNear(child->rect().size(), c.expected);
        Object::DestroyImmediate(parent->root()->gameObject());
    }
}

TEST_F(LayoutTest, LayoutPropertiesComeFromTheHighestPriorityThatHasThem) {
    RectTransform* rect = MakeContainer({10, 10});
    auto* text = Add<Text>(rect);
    text->text("Some words");
    auto* element = Add<LayoutElement>(rect);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), text->preferredWidth());  // element has no opinion
    element->preferredWidth(40);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 40);
    element->minWidth(70);  // preferred is never below min
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 70);
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(rect), 0);
    // A disabled element drops out of the query with its minimum too; otherwise 70 would still act
    // as a floor.
    element->enabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), text->preferredWidth());
}

// Records the layout calls of its object.
struct PassRecorder : UIBehaviour, ILayoutElement, ILayoutGroup {
    // Has to be set before a layout pass reaches this component, because Note writes through it.
    std::vector<std::string>* log = nullptr;
    void Note(const char* call) { log->push_back(name() + ":" + call); }
    void CalculateLayoutInputHorizontal() override { Note("CalcH"); }
    void CalculateLayoutInputVertical() override { Note("CalcV"); }
    void SetLayoutHorizontal() override { Note("SetH"); }
    void SetLayoutVertical() override { Note("SetV"); }
    // Negative sizes express no opinion, so the recorder takes part in the passes without
    // contributing a size.
    float minWidth() const override { return -1; }
    float preferredWidth() const override { return -1; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return -1; }
    float preferredHeight() const override { return -1; }
    float flexibleHeight() const override { return -1; }
    int32_t layoutPriority() const override { return 0; }
};
// Has the self-controller role alone, so it receives the Set calls but no Calc calls.
struct SelfRecorder : UIBehaviour, ILayoutSelfController {
    std::vector<std::string>* log = nullptr;
    void SetLayoutHorizontal() override { log->push_back(name() + ":SelfH"); }
    void SetLayoutVertical() override { log->push_back(name() + ":SelfV"); }
};

TEST_F(LayoutTest, RebuildRunsHorizontalThenVerticalElementsBottomUpControllersTopDown) {
    std::vector<std::string> log;
    RectTransform* parent = MakeContainer({100, 100});
    RectTransform* child = MakeRect("Child", parent);
    Add<PassRecorder>(parent)->log = &log;
    // Added after the group recorder on the same object, yet SelfH is expected before SetH: the
    // role decides the order, not the order of components. An object's own size has to be settled
    // before a group divides it among children.
    Add<SelfRecorder>(parent)->log = &log;
    Add<PassRecorder>(child)->log = &log;
    LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    // Calculation runs child first because a parent builds on what its children report; setting
    // runs parent first because space is handed down. The vertical half begins after the
    // horizontal one is complete, so heights can depend on final widths.
    EXPECT_THAT(log, ElementsAreArray<std::string>({"Child:CalcH", "Container:CalcH", "Container:SelfH",
                                                    "Container:SetH", "Child:SetH", "Child:CalcV", "Container:CalcV",
                                                    "Container:SelfV", "Container:SetV", "Child:SetV"}));

    // A mark on the child rebuilds from the outermost group above it, once, before the frame is drawn.
    log.clear();
    LayoutRebuilder::MarkLayoutForRebuild(child);
    LayoutRebuilder::MarkLayoutForRebuild(parent);
    Step();
    // Ten calls are one full pass, five per axis. Rebuilding separately for each of the two marks
    // would log more.
    EXPECT_EQ(log.size(), 10u);
    EXPECT_EQ(log[1], "Container:CalcH");
}

} // namespace
} // namespace engine
