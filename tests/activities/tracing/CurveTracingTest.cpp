#include "tests/activities/tracing/CurveTracingFixture.h"
#include "tests/support/LogCapture.h"

#include "activities/tracing/tracing/BezierDrawer.h"
#include "activities/tracing/tracing/BezierTutorial.h"
#include "activities/tracing/tracing/BezierUiLine.h"
#include "activities/tracing/tracing/BezierUiPoint.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/ColorExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILineRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using tracing_testing::CurveLetter;
using tracing_testing::CurveTracingFixture;
using tracing_testing::Straight;

class CurveTracingTest : public CurveTracingFixture {
protected:
    std::size_t Played(const std::string& clip) const {
        const auto entries = log.Entries();
        return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [&](const engine::LogEntry& e) {
            return e.message == "[SoundManager] PlaySound : " + clip;
        }));
    }
    std::size_t Fetched(const std::string& file) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests()) count += request.path == "/media/" + file;
        return count;
    }
    static std::string NamedClip(const std::string& key) {
        return SoundManager::Instance()->sFXData->GetSound(key)->name();
    }
    static std::vector<engine::GameObject*> Under(BezierDrawer& drawer, const std::string& name) {
        std::vector<engine::GameObject*> found;
        for (engine::Transform* child : drawer.transform()->children())
            if (child->gameObject()->name() == name) found.push_back(child->gameObject());
        return found;
    }
    engine::Vector2 HandleAt() const { return Flat(Hand()._uiDrag->position()); }
    static engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

    testing_support::LogCapture log;
};

// Eight points one unit apart along the screen's middle line.
const tracing_testing::CurveLine kEight = Straight({{-3.5f, 0.0f},
                                                    {-2.5f, 0.0f},
                                                    {-1.5f, 0.0f},
                                                    {-0.5f, 0.0f},
                                                    {0.5f, 0.0f},
                                                    {1.5f, 0.0f},
                                                    {2.5f, 0.0f},
                                                    {3.5f, 0.0f}});

// Only the finger's advance along the current segment counts: a drag three
// units above the path advances it, one point per event, and a move behind
// the reached point leaves the handle where it was; the eight-point line is
// done after seven passes and one event more.
TEST_F(CurveTracingTest, FollowsTheAdvanceAlongTheSegmentOnePointPerEvent) {
    OneCurveGame(R"("a")", CurveLetter("a", {kEight}));
    StartCurves();
    int passed = 0;
    Hand().OnNextPoint.Add([&passed] { ++passed; });
    constexpr float kAbove = 3.0f;
    Down(Screen(-3.5f, kAbove));
    for (int k = 1; k <= 7; ++k) {
        MoveTo(Screen(-3.5f + static_cast<float>(k) + 0.1f, kAbove));
        EXPECT_EQ(Hand()._pointIndex, k);
        if (k != 2) continue;
        const engine::Vector2 before = HandleAt();
        MoveTo(Screen(-2.0f, kAbove));
        EXPECT_EQ(Hand()._pointIndex, 2) << "backward";
        EXPECT_EQ(HandleAt(), before) << "backward";
    }
    EXPECT_EQ(passed, 7);
    EXPECT_FALSE(Hand()._isFinishDraw);
    ASSERT_TRUE(Hand()._activeLine);
    EXPECT_EQ(Hand()._activeLine->Points().size(), 8u);
    MoveTo(Screen(4.0f, kAbove));
    EXPECT_TRUE(Hand()._isFinishDraw);
    EXPECT_FALSE(Hand()._uiDrag->gameObject()->activeSelf());
}

// Progress of 0.1 units per event adds 0.01 to the summed squares: a drag step
// every fifth event, the path sound ("TouchingDot" without a node sound) every fourth step.
TEST_F(CurveTracingTest, CountsDragStepsBySummedSquaresAndSoundsEveryFourth) {
    OneCurveGame(R"("a")", CurveLetter("a", {Straight({{-3.0f, 0.0f}, {3.0f, 0.0f}})}));
    StartCurves();
    SoundManager::Instance()->debugSound = true;
    int steps = 0;
    Hand().OnDragingStep.Add([&steps] { ++steps; });
    const std::string pop = NamedClip("TouchingDot");
    Down(Screen(-3.0f, 0.0f));
    const std::pair<int, int> expected[] = {{4, 0}, {5, 1}, {9, 1}, {10, 2}, {19, 3}, {20, 4}};
    int event = 0;
    for (const auto& [events, wanted] : expected) {
        while (event < events) {
            ++event;
            MoveTo(Screen(-3.0f + 0.1f * static_cast<float>(event), 0.0f));
        }
        EXPECT_EQ(steps, wanted) << events << " events";
        EXPECT_EQ(Played(pop), events < 20 ? 0u : 1u) << events << " events";
    }
}

// A finger lifted mid-line resumes the same traced line from the reached
// point; after a line ends the demonstration finger runs on the next line
// until the next drag, which starts a new traced line there.
TEST_F(CurveTracingTest, ResumesMidLineAndStartsANewTracedLineOnTheNext) {
    const auto first = Straight({{-3.0f, 1.0f}, {-2.0f, 1.0f}, {-1.0f, 1.0f}, {0.0f, 1.0f}});
    const auto second = Straight({{-3.0f, -1.0f}, {0.0f, -1.0f}});
    OneCurveGame(R"("a")", CurveLetter("a", {first, second}));
    StartCurves();
    BezierDrawer& drawer = *Game().drawer;
    Down(Screen(-3.0f, 1.0f));
    MoveTo(Screen(-1.9f, 1.0f));
    MoveTo(Screen(-1.5f, 1.0f));
    Up(Screen(-1.5f, 1.0f));
    EXPECT_TRUE(Hand()._isContinueDrawLine);
    engine::UILineRenderer* traced = Hand()._activeLine.get();
    Down(Screen(-1.5f, 1.0f));
    MoveTo(Screen(-0.9f, 1.0f));
    EXPECT_EQ(Hand()._pointIndex, 2);
    EXPECT_EQ(Hand()._activeLine.get(), traced);
    EXPECT_EQ(traced->Points().size(), 3u);
    MoveTo(Screen(0.2f, 1.0f));
    MoveTo(Screen(0.4f, 1.0f));
    Up(Screen(0.4f, 1.0f));
    ASSERT_EQ(Hand()._lineIndex, 1);
    EXPECT_FALSE(Hand()._isContinueDrawLine);
    BezierTutorial& tutorial = *Hand()._tutorial;
    ASSERT_TRUE(tutorial._finger);
    EXPECT_TRUE(tutorial._finger->gameObject()->activeSelf());
    EXPECT_EQ(tutorial._points, Hand()._lines[1]);
    Wait(0.3f);
    EXPECT_LT(Flat(tutorial._finger->position()).x, Screen(0.0f, -1.0f).x) << "running along the second line";
    EXPECT_GT(Flat(tutorial._finger->position()).x, Screen(-3.0f, -1.0f).x);
    EXPECT_EQ(Under(drawer, BezierDrawer::FRONT_LINE).size(), 1u);
    Down(Screen(-3.0f, -1.0f));
    MoveTo(Screen(-2.0f, -1.0f));
    EXPECT_FALSE(tutorial._finger->gameObject()->activeSelf());
    EXPECT_EQ(Under(drawer, BezierDrawer::FRONT_LINE).size(), 2u);
    EXPECT_NE(Hand()._activeLine.get(), traced);
}

// The path is drawn by the drawer's lines, sampled before the drag is set up,
// with invisible handles, the default colours for empty ones and widths in
// tenths; deleting the start of a two-point line leaves one point that draws
// nothing, and deleting that one removes the line.
TEST_F(CurveTracingTest, DrawsThePathWithInvisibleHandlesAndDeletesPoints) {
    const tracing_testing::CurveLine curve{{{-2.0f, 0.0f}, {}, {-2.0f, 1.1046f}}, {{0.0f, 2.0f}, {-1.1046f, 2.0f}, {}}};
    OneCurveGame(R"("a")", CurveLetter("a", {curve, Straight({{1.0f, 0.0f}, {3.0f, 0.0f}})},
                                       R"(,"line_size":4,"line_bg_size":6)"));
    StartCurves();
    BezierDrawer& drawer = *Game().drawer;
    ASSERT_EQ(drawer.lineList.size(), 2u);
    EXPECT_EQ(Hand()._lines, drawer.GetAllLinePosition());
    EXPECT_EQ(Hand()._lines[0].size(), 8u) << "a quarter circle: its ends and 6 points between";
    EXPECT_EQ(Hand()._lines[1].size(), 2u);
    const auto& path = *drawer.lineList[0]->lineRenderer;
    EXPECT_EQ(path.color(), ColorExtensions::HexToColor("#FFFFFF"));
    EXPECT_FLOAT_EQ(path.LineThickness(), 0.6f);
    int handles = 0;
    for (BezierUiPoint* point : engine::Object::FindObjectsOfType<BezierUiPoint>()) {
        ++handles;
        EXPECT_FALSE(point->GetComponent<engine::Image>()->enabled());
    }
    EXPECT_EQ(handles, 4);
    Down(Screen(-2.0f, 0.0f));
    MoveTo(Screen(-1.5f, 1.5f));
    ASSERT_TRUE(Hand()._activeLine);
    EXPECT_EQ(Hand()._activeLine->color(), ColorExtensions::HexToColor("#063BFF"));
    EXPECT_FLOAT_EQ(Hand()._activeLine->LineThickness(), 0.4f);
    Up(Screen(-1.5f, 1.5f));

    BezierUiLine& line = *drawer.lineList[1];
    const std::shared_ptr<BezierPoint> end = line.startPoint->NextPoint;
    line.DeletePoint(line.startPoint);
    EXPECT_EQ(line.startPoint, end);
    EXPECT_FALSE(end->PreviousPoint.lock());
    Step();
    EXPECT_TRUE(line.GetPositions().empty());
    engine::Ref<BezierUiLine> kept(&line);
    line.DeletePoint(end);
    Step();
    EXPECT_EQ(drawer.lineList.size(), 1u);
    EXPECT_FALSE(kept);
}

} // namespace
