#include "tests/activities/tracing/TracingFixture.h"
#include "tests/activities/tracing/TracingCounts.h"
#include "tests/support/LogCapture.h"

#include "activities/tracing/tracing/DrawActivity.h"

#include "learning/video/LessonActivity.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using tracing_testing::Dots;
using tracing_testing::Letter;
using tracing_testing::TracingFixture;

// A stroke of three dots 3 world units (324 px) apart along the screen's middle line.
const Dots kLine{{-3.0f, 0.0f}, {0.0f, 0.0f}, {3.0f, 0.0f}};

class DotTracingTest : public TracingFixture {
protected:
    std::size_t Played(const std::string& clip) const { return tracing_testing::Played(log, clip); }
    std::size_t Fetched(const std::string& file) const { return tracing_testing::Fetched(server, file); }
    testing_support::LogCapture log;
};

// On a screen 1920 px wide the trace is grabbed nearer than 57.6 px to the
// band's tip and released farther than 96 px; in between nothing changes.
TEST_F(DotTracingTest, GrabsAndReleasesAtThreeAndFivePercentOfTheScreenWidth) {
    OneTracing("", Letter("a", {kLine}));
    StartTracing();
    EXPECT_FLOAT_EQ(Handler().closeValue, 57.6f);
    EXPECT_FLOAT_EQ(Handler().fingerValue, 96.0f);
    const engine::Vector2 tip = At(-3.0f, 0.0f);
    const engine::Vector2 up{0.0f, 1.0f};
    struct Move {
        float distance;
        bool grabbed;
    };
    // Off the dot itself (30 px), so that only the radii decide.
    const Move moves[] = {{70.0f, false}, {58.0f, false}, {57.0f, true}, {70.0f, true},
                          {95.0f, true},  {97.0f, false}, {70.0f, false}};
    Down(tip + up * moves[0].distance);
    for (const Move& move : moves) {
        MoveTo(tip + up * move.distance);
        EXPECT_EQ(Handler().isMouseDown, move.grabbed) << move.distance << " px from the tip";
    }
    EXPECT_EQ(Handler().DotIndex, 0) << "the first dot is reached only by touching it";
}

// Touching the first dot reaches it; travel toward the next dot (nine tenths
// of the spacing) reaches that one; moving away from the third dot after the second steps back to the
// second with progress 0.8, while after only the first dot it never steps back.
TEST_F(DotTracingTest, StepsBackToTheSecondDotButNeverBackFromTheFirst) {
    OneTracing("", Letter("a", {kLine}));
    StartTracing();
    const engine::Vector2 first = At(-3.0f, 0.0f);
    Down(first);
    Step();
    ASSERT_EQ(Handler().DotIndex, 1);
    EXPECT_EQ(PolylinePoints(), 1);
    EXPECT_EQ(Played("pop"), 1u) << "no node sound: the named sound \"TouchingDot\"";
    // Toward the second dot until it is reached, then away from the third.
    engine::Vector2 at = first;
    for (int i = 0; i < 30 && Handler().DotIndex < 2; ++i) MoveTo(at += engine::Vector2{10.0f, 0.0f});
    ASSERT_EQ(Handler().DotIndex, 2);
    EXPECT_EQ(PolylinePoints(), 2);
    for (int i = 0; i < 10 && Handler().DotIndex == 2; ++i) MoveTo(at -= engine::Vector2{10.0f, 0.0f});
    EXPECT_EQ(Handler().DotIndex, 1) << "the second dot is the target again";
    EXPECT_DOUBLE_EQ(Handler().distanceRatio, 0.8);
    EXPECT_EQ(PolylinePoints(), 1);
    EXPECT_TRUE(Handler().DotAt(1)->activeSelf());
    DragTo(at, first - engine::Vector2{40.0f, 0.0f}, 10.0f);
    EXPECT_TRUE(Handler().isMouseDown);
    EXPECT_LT(Handler().distanceRatio, 0.0);
    EXPECT_EQ(Handler().DotIndex, 1) << "never back from the first dot";
}

// The hint starts 1 s after a stroke opens and moves the finger 0.5 s per dot
// on a stroke of four dots; holding the finger cancels a scheduled hint.
TEST_F(DotTracingTest, TheHintSweepsAFourDotStrokeAtHalfASecondPerDot) {
    OneTracing("", Letter("a", {{{-3.0f, 0.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}, {3.0f, 0.0f}}}));
    StartTracing();
    auto* finger = Handler().HintRect.get();
    ASSERT_NE(finger, nullptr);
    Wait(0.98f);
    EXPECT_EQ(finger->anchoredPosition(), engine::Vector2{}) << "not before 1 s";
    EXPECT_FLOAT_EQ(Handler().hintPerDot, 0.0f);
    Wait(0.04f);
    EXPECT_FLOAT_EQ(Handler().hintPerDot, 0.5f);
    const int start = Handler().GuideDotIndex;
    Wait(0.46f);
    EXPECT_EQ(Handler().GuideDotIndex, start);
    Wait(0.06f);
    EXPECT_EQ(Handler().GuideDotIndex, start + 1);
    Wait(0.5f);
    EXPECT_EQ(Handler().GuideDotIndex, start + 2);
}

// Holding the finger anywhere cancels the hint that a touch-up scheduled.
TEST_F(DotTracingTest, HoldingTheFingerCancelsTheScheduledHint) {
    OneTracing("", Letter("a", {kLine}));
    StartTracing();
    const engine::Vector2 away = At(0.0f, 3.0f);
    Down(away);
    Up(away);
    Down(away);
    Wait(1.5f);
    EXPECT_FLOAT_EQ(Handler().hintPerDot, 0.0f) << "no hint while the finger is held";
    Up(away);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(Handler().hintPerDot, 1.0f / 1.5f);
}

// A letter's type decides what it waits for: "image" its pictures (the
// guide picture shows the start picture in white), "sound" only its question,
// so its picture is never fetched and the guide keeps what it showed.
TEST_F(DotTracingTest, TheTypeDecidesWhichMediaALetterLoads) {
    const Dots stroke{{-3.0f, 0.0f}, {3.0f, 0.0f}};
    const auto media = [this](const std::string& type, const std::string& picture, const std::string& sound) {
        return R"(,"type":")" + type + R"(","img_uri":")" + Media(picture) + R"(","sound_uri":")" + Media(sound) + "\"";
    };
    OneTracing(R"("a","b")", Letter("a", {stroke}, media("image", "a.png", "a.wav")) + "," +
                                 Letter("b", {stroke}, media("sound", "b.png", "b.wav")));
    StartTracing();
    auto* guide = engine::GameObject::Find("ImgHolder")->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(guide->sprite());
    const auto first = guide->sprite();
    EXPECT_EQ(guide->color(), engine::Color::white());
    EXPECT_EQ(Fetched("a.png"), 1u);
    EXPECT_EQ(Fetched("a.wav"), 0u) << "an image letter has no question";
    TraceStroke(stroke);
    ASSERT_TRUE(Await([] { return Handler().alphabetIndex == 1 && Ready(); }));
    EXPECT_EQ(Fetched("b.wav"), 1u);
    EXPECT_EQ(Fetched("b.png"), 0u);
    EXPECT_EQ(guide->sprite(), first);
}

// Strokes open one after another and the next letter starts 2 s after the
// last dot, or after the 1 s pop-up and then 2 s (the finish's stars still until then); a finish sound without
// "http" is never fetched, nor a later letter's node sound; the last letter ends the game, the trainer
// celebrates and the lesson goes on.
struct FinishCase {
    bool popup;
    float seconds;
};
class DotTracingFinishTest : public DotTracingTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(DotTracingFinishTest, TheNextLetterStartsAfterTheFinish) {
    const std::string popup = GetParam().popup ? "true" : "false";
    const Dots down{{0.0f, 2.0f}, {0.0f, -2.0f}};
    OneTracing(R"("a","b")",
               Letter("a", {kLine, down}, R"(,"is_popup":)" + popup + R"(,"finish_audio_uri":"media/done.wav")") + "," +
                   Letter("b", {down}, R"(,"node_sound_uri":")" + Media("b-node.wav") + "\""));
    StartTracing();
    ASSERT_TRUE(Handler().finishParticle);
    EXPECT_FALSE(Handler().finishParticle->isPlaying());
    TraceStroke(kLine);
    ASSERT_EQ(Handler().LineIndex, 1);
    EXPECT_FALSE(Handler().Stroke().Parent.get() == nullptr);
    TraceStroke(down);
    ASSERT_FALSE(Handler().isAlphabetRdy);
    EXPECT_EQ(Played("select"), 1u) << "\"ChangeAlphabet\"";
    ASSERT_GT(letterDoneAt, 0.0);
    Wait(GetParam().seconds - 0.05f - static_cast<float>(engine::Time::time() - letterDoneAt));
    EXPECT_EQ(Handler().alphabetIndex, 0);
    Wait(0.1f);
    EXPECT_EQ(Handler().alphabetIndex, 1);
    EXPECT_EQ(Fetched("done.wav"), 0u);
    ASSERT_TRUE(Await([] { return Ready(); }));
    TraceStroke(down);
    ASSERT_TRUE(Await([] { return Handler().isGameFinish; }));
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_EQ(Fetched("b-node.wav"), 0u) << "the node sound is the first letter's";
}

INSTANTIATE_TEST_SUITE_P(Popup, DotTracingFinishTest,
                         ::testing::Values(FinishCase{false, 2.0f}, FinishCase{true, 3.0f}),
                         [](const auto& info) { return std::string(info.param.popup ? "Popup" : "NoPopup"); });

// Content the game cannot trace shows the faulty-content dialog and leads home.
struct BadContent {
    const char* name;
    std::string subIds;
    std::string letters;
    std::string message;
};
class DotTracingBadContentTest : public DotTracingTest, public ::testing::WithParamInterface<BadContent> {};

TEST_P(DotTracingBadContentTest, ShowsTheFaultyContentDialog) {
    OneTracing(GetParam().subIds, GetParam().letters);
    OpenActivity();
    ExpectFaultyContent(GetParam().message + "\n> Fix on Web Tools");
    EXPECT_FALSE(Found() && Handler().isAlphabetRdy);
}

INSTANTIATE_TEST_SUITE_P(
    Content, DotTracingBadContentTest,
    ::testing::Values(
        BadContent{"OneDot", "", Letter("a", {{{0.0f, 0.0f}}}), "A stroke of \"a\" has fewer than two dots"},
        BadContent{"NoStroke", "", Letter("a", {}), "The letter \"a\" has no strokes"},
        BadContent{"NotANumber", "", R"({"_id":"a","text":"a","lines":[[{"X":"one","Y":"0"},{"X":"1","Y":"0"}]]})",
                   "A dot of \"a\" is not a number"},
        BadContent{"UnknownLetter", R"("x")", Letter("a", {kLine}), "No letter of sub_id_list in the game data"},
        BadContent{"NotASet", "", R"(7)", "Game data is not a tracing content set"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

using tracing_testing::Dots;
using tracing_testing::Letter;

// The game played on a video lesson: with a clip to continue with (nextIndex 2)
// the end asks the lesson to go there at the end of its clip instead of moving the lesson on; with
// nextIndex below 1 the lesson goes on.
class DotTracingVideoTest : public tracing_testing::TracingFixture, public ::testing::WithParamInterface<int> {
protected:
    DotTracingVideoTest() {
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            kType, SceneConfig{kType, {"MovieGame"}, "Games/Tracing"});
    }
};

TEST_P(DotTracingVideoTest, TheEndFollowsTheLessonsClip) {
    const int nextIndex = GetParam();
    std::string clips;
    for (int i = 0; i < 3; ++i)
        clips += std::string(i ? "," : "") + R"({"video_uri":")" + Media("clip" + std::to_string(i) + ".mp4") +
                 R"(","isLoop":)" + (i ? "false" : "true") + R"(,"nextIndex":)" + std::to_string(i ? -1 : nextIndex) +
                 "}";
    const Dots stroke{{-3.0f, 0.0f}, {3.0f, 0.0f}};
    OneTracing("", Letter("a", {stroke}), R"(,"video_data":[)" + clips + "]");
    StartTracing();
    LessonActivity* lesson = RectMapperHandler::Instance()->lessonActivity.get();
    ASSERT_NE(lesson, nullptr);
    TraceStroke(stroke);
    if (nextIndex >= 1) {
        ASSERT_TRUE(Await([&] { return lesson->TargetIndex() == nextIndex; })) << "at the end of the current clip";
        Wait(1.0f);
        EXPECT_EQ(ended, 0);
    } else {
        ASSERT_TRUE(Await([this] { return ended == 1; }));
    }
    EXPECT_FALSE(Found()) << "the game's object is gone";
}

INSTANTIATE_TEST_SUITE_P(NextIndex, DotTracingVideoTest, ::testing::Values(2, -1));

} // namespace
