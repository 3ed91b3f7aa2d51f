#include "tests/activities/tracing/CurveTracingFixture.h"
#include "tests/activities/tracing/TracingCounts.h"
#include "tests/support/LogCapture.h"

#include "activities/tracing/tracing/BezierDrawer.h"
#include "activities/tracing/tracing/BezierTracingGameData.h"
#include "activities/tracing/tracing/BezierTutorial.h"
#include "activities/tracing/tracing/BezierUiLine.h"
#include "activities/tracing/tracing/BezierUiPoint.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/ColorExtensions.h"

#include "activities/frame/CardGameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/render/FrameRenderer.h"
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
    std::size_t Played(const std::string& clip) const { return tracing_testing::Played(log, clip); }
    std::size_t Fetched(const std::string& file) const { return tracing_testing::Fetched(server, file); }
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

// The drawn frame: the path line is as thick as its size in tenths of a world unit, centred on its
// points under the main camera, over the guide picture, which lies in front of the letter's
// background (one pixel of each, on both sides of the line's edge).
TEST_F(CurveTracingTest, DrawsThePathInWorldUnitsOverTheGuidePictureOverTheBackground) {
    OneCurveGame(R"("a")", CurveLetter("a", {Straight({{-3.0f, 1.0f}, {3.0f, 1.0f}})},
                                       R"(,"line_bg_color":"#FF0000","line_bg_size":6)"));
    StartCurves();
    ASSERT_TRUE(Game().GuideImage);
    Game().GuideImage->sprite(CardGameScene::PlainSprite(engine::Color(0.0f, 0.5f, 0.0f)));
    Game().GuideImage->color(engine::Color::white());
    Game().GuideImage->transform()->localScale({100.0f, 100.0f, 1.0f}); // 4 units a side
    Step();
    engine::FrameRenderer renderer;
    const engine::FrameBuffer& frame = renderer.Render();
    const auto at = [&frame](float x, float y) {
        const engine::Vector2 p = Screen(x, y);
        return frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const engine::Color32 red(255, 0, 0, 255), green(0, 128, 0, 255);
    EXPECT_EQ(at(0.0f, 1.0f), red);
    EXPECT_EQ(at(0.0f, 1.25f), red);
    EXPECT_EQ(at(0.0f, 1.35f), green);
    EXPECT_EQ(at(0.0f, -1.5f), green);
    EXPECT_NE(at(0.0f, 2.5f), green) << "the background";
    EXPECT_NE(at(0.0f, 2.5f), red) << "the background";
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

// The demonstration finger runs along the line at 5 units a second, waits at
// its end and starts again from the first point 5 s later.
TEST_F(CurveTracingTest, TheTutorialFingerRunsAtFiveUnitsASecondAndAgainAfterFive) {
    OneCurveGame(R"("a")", CurveLetter("a", {Straight({{-3.0f, 0.0f}, {3.0f, 0.0f}})}));
    StartCurves();
    BezierTutorial& tutorial = *Hand()._tutorial;
    ASSERT_TRUE(tutorial._finger);
    const auto fingerX = [&tutorial] { return tutorial._finger->position().x; };
    const float unit = Screen(1.0f, 0.0f).x - Screen(0.0f, 0.0f).x;
    const float start = fingerX();
    Wait(0.6f);
    EXPECT_NEAR((fingerX() - start) / unit, 3.0f, 0.25f);
    Wait(0.8f);
    EXPECT_NEAR(fingerX(), Screen(3.0f, 0.0f).x, 1.0f) << "at the end";
    Wait(4.6f);
    EXPECT_NEAR(fingerX(), Screen(3.0f, 0.0f).x, 1.0f) << "still waiting";
    Wait(0.3f);
    EXPECT_LT(fingerX(), Screen(-2.0f, 0.0f).x) << "again from the start";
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

// Three letters in the order of sub_id_list, each finished its own way: a
// with its finish sound (waited for its length) over its finish picture,
// which hides the guide; b with its finish speech; c with the win sound for
// 2 s; then the guide celebrates and the lesson moves on, once.
TEST_F(CurveTracingTest, PlaysTheLettersInOrderEachWithItsOwnFinish) {
    const auto line = Straight({{-2.0f, 0.0f}, {2.0f, 0.0f}});
    soundSeconds["done.wav"] = 1.2f;
    OneCurveGame(R"("a","b","c")",
                 CurveLetter("c", {line}) + "," +
                     CurveLetter("a", {line},
                                 R"(,"img_uri":")" + Media("a.png") + R"(","finish_image_uri":")" + Media("star.png") +
                                     R"(","disable_img_on_finish":true,"finish_audio_uri":")" + Media("done.wav") +
                                     "\"") +
                     "," + CurveLetter("b", {line}, R"(,"finish_tts_message":"Well done")"));
    StartCurves();
    SoundManager::Instance()->debugSound = true;
    ASSERT_EQ(Game().gameDataTB.size(), 3u);
    EXPECT_EQ(Game().gameDataTB[0].Word, "a");
    EXPECT_EQ(Game().gameDataTB[2].Word, "c");
    ASSERT_TRUE(Await([] { return Game().finishImg && Game().finishImg->sprite(); })) << "a's finish picture";
    TraceLetter();
    const double finishedA = engine::Time::time();
    EXPECT_FALSE(Game().GuideImage->enabled());
    EXPECT_EQ(Game().finishImg->transform()->localScale().x, 1.0f);
    ASSERT_TRUE(Await([] { return Game().countRound == 1 && Ready(); }));
    EXPECT_NEAR(engine::Time::time() - finishedA, 1.2, 0.15) << "the finish sound's length";
    TraceLetter();
    ASSERT_TRUE(Await([] { return Game().countRound == 2 && Ready(); }));
    const auto spoken = synthesis.Spoken();
    EXPECT_TRUE(std::any_of(spoken.begin(), spoken.end(), [](const auto& u) { return u.text == "Well done"; }));
    const std::string win = Game().soundWin->name();
    EXPECT_EQ(Played(win), 0u);
    TraceLetter();
    const double finishedC = engine::Time::time();
    EXPECT_EQ(Played(win), 1u);
    Wait(1.9f);
    EXPECT_EQ(ended, 0);
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_NEAR(engine::Time::time() - finishedC, 2.0, 0.1);
    Wait(1.0f);
    EXPECT_EQ(ended, 1);
}

// A letter of type "image" loads no question sound: its question is spoken
// from tts_message; a letter of another type has its question sound fetched.
TEST_F(CurveTracingTest, ALetterOfTypeImageLoadsNoQuestionSound) {
    const auto line = Straight({{-2.0f, 0.0f}, {2.0f, 0.0f}});
    OneCurveGame(
        R"("a","b")",
        CurveLetter("a", {line}, R"(,"type":"image","tts_message":"Trace a","sound_uri":")" + Media("qa.wav") + "\"") +
            "," + CurveLetter("b", {line}, R"(,"type":"sound","sound_uri":")" + Media("qb.wav") + "\""));
    StartCurves();
    EXPECT_EQ(Fetched("qa.wav"), 0u);
    const auto spoken = synthesis.Spoken();
    ASSERT_FALSE(spoken.empty());
    EXPECT_EQ(spoken.back().text, "Trace a");
    TraceLetter();
    ASSERT_TRUE(Await([] { return Game().countRound == 1 && Ready(); }));
    EXPECT_EQ(Fetched("qb.wav"), 1u);
    EXPECT_EQ(synthesis.Spoken().size(), spoken.size()) << "b's question is its sound, spoken by the guide";
}

// A letter of that many points in two straight lines, one above the other.
std::string LetterOfPoints(std::size_t points) {
    std::vector<engine::Vector2> upper, lower;
    for (std::size_t i = 0; i < points; ++i) {
        const float x = -4.0f + 8.0f * static_cast<float>(i) / static_cast<float>(points);
        if (i < points / 2) upper.push_back({x, 1.0f});
        else lower.push_back({x, -1.0f});
    }
    return CurveLetter("a", {Straight(upper), Straight(lower)});
}

// A letter of the most points a letter may have is played: a handle for each point.
TEST_F(CurveTracingTest, ALetterOfTheMostPointsIsPlayed) {
    OneCurveGame(R"("a")", LetterOfPoints(BezierContent::kMaxLetterPoints));
    StartCurves();
    EXPECT_EQ(Hand()._lines.size(), 2u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<BezierUiPoint>().size(), BezierContent::kMaxLetterPoints);
}

struct BadCurves {
    const char* name;
    std::string subIds;
    std::string letters;
    std::string message;
};

class CurveTracingBadContentTest : public CurveTracingTest, public ::testing::WithParamInterface<BadCurves> {};

// Content the game cannot trace ends in the faulty-content dialog, which leads home.
TEST_P(CurveTracingBadContentTest, ShowsTheFaultyContentDialog) {
    OneCurveGame(GetParam().subIds, GetParam().letters);
    OpenActivity();
    ExpectFaultyContent(GetParam().message + "\n> Fix on Web Tools");
    EXPECT_FALSE(FoundHand() && Ready());
}

const tracing_testing::CurveLine kTwo = Straight({{0.0f, 0.0f}, {1.0f, 0.0f}});

INSTANTIATE_TEST_SUITE_P(
    Content, CurveTracingBadContentTest,
    ::testing::Values(
        BadCurves{"OnePoint", R"("a")", CurveLetter("a", {Straight({{0.0f, 0.0f}})}),
                  "A line of \"a\" has fewer than two points"},
        BadCurves{"LineWithoutPoints", R"("a")", R"({"_id":"a","text":"a","lines":[{"bPoints":[],"tiling":10}]})",
                  "A line of \"a\" has fewer than two points"},
        BadCurves{"NoLines", R"("a")", CurveLetter("a", {}), "The letter \"a\" has no lines"},
        BadCurves{
            "ArmNotANumber", R"("a")",
            R"({"_id":"a","text":"a","lines":[{"bPoints":[{"bVectors":[{"sX":"one","sY":"0"},{"sX":"0","sY":"0"},)"
            R"({"sX":"0","sY":"0"}]},{"bVectors":[{"sX":"0","sY":"0"},{"sX":"1","sY":"0"},{"sX":"0","sY":"0"}]}]}]})",
            "A point of \"a\" is not three pairs of numbers"},
        BadCurves{
            "TwoVectors", R"("a")",
            R"({"_id":"a","text":"a","lines":[{"bPoints":[{"bVectors":[{"sX":"0","sY":"0"},{"sX":"0","sY":"0"}]},)"
            R"({"bVectors":[{"sX":"0","sY":"0"},{"sX":"1","sY":"0"},{"sX":"0","sY":"0"}]}]}]})",
            "A point of \"a\" is not three pairs of numbers"},
        BadCurves{"OnePointTooMany", R"("a")", LetterOfPoints(BezierContent::kMaxLetterPoints + 1),
                  "The letter \"a\" has more than " + std::to_string(BezierContent::kMaxLetterPoints) + " points"},
        BadCurves{"FiftyThousandPoints", R"("a")", LetterOfPoints(50000),
                  "The letter \"a\" has more than " + std::to_string(BezierContent::kMaxLetterPoints) + " points"},
        BadCurves{"UnknownLetter", R"("x")", CurveLetter("a", {kTwo}), "No letter of sub_id_list in the game data"},
        BadCurves{"EmptySubIdList", "", CurveLetter("a", {kTwo}), "No letter of sub_id_list in the game data"},
        BadCurves{"NotASet", R"("a")", R"(7)", "Game data is not a curve tracing content set"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
