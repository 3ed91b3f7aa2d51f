// The tracing games played as a child plays them: the demo child signed in at the
// built stand-in, which serves the curriculum, the letters, their pictures and sounds;
// each game opened from its lesson of the learning path, the finger moved through the
// engine's input and the clock stepped, to the end of the activity.
#include "tests/activities/tracing/CurveTracingFixture.h"
#include "tests/activities/tracing/TracingFixture.h"
#include "tests/activities/cards/StandinLessonFixture.h"

#include "engine/graphics/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {

using tracing_testing::Dots;
using tracing_testing::TracingFixture;

using TracingLessonTest = cards_testing::StandinLessonFixture<TracingFixture>;

// "Trace: I and L" of the lesson "Counting": each letter's question is heard
// before it may be traced; I of one stroke, then L of two with its finish
// picture, sound and particles; the activity ends once.
TEST_F(TracingLessonTest, TheDotTracingGamePlaysFromItsLesson) {
    OpenActivity(1, 1, 1, 2, "Trace: I and L");
    ASSERT_TRUE(Await([] { return Ready(); }));
    EXPECT_TRUE(Handler().question_ac) << "the question of I";
    EXPECT_EQ(Handler().GameData.size(), 2u);
    TraceStroke(Dots{{0.0f, 3.0f}, {0.0f, 0.0f}, {0.0f, -3.0f}});
    ASSERT_TRUE(Await([] { return Handler().alphabetIndex == 1 && Ready(); }));
    // L's finish sound comes on its own, perhaps after L is ready to trace.
    ASSERT_TRUE(Await([] { return Handler().finishAudio != nullptr; })) << "L's finish sound";
    TraceStroke(Dots{{-2.0f, 3.0f}, {-2.0f, 0.0f}, {-2.0f, -3.0f}});
    TraceStroke(Dots{{-2.0f, -3.0f}, {0.5f, -3.0f}, {3.0f, -3.0f}});
    ASSERT_TRUE(Await([] { return Handler().isGameFinish; }));
    EXPECT_EQ(Served("/media/sounds/trace-done.wav"), 1u);
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_FALSE(DialogUp());
}

using CurveLessonTest = cards_testing::StandinLessonFixture<tracing_testing::CurveTracingFixture>;

// "Trace: C and U" of the lesson "Counting": each letter's question is spoken
// by the guide before its path is drawn; C of one curved line, then U, whose
// finish picture replaces its guide picture, with its finish sound; the
// activity ends once.
TEST_F(CurveLessonTest, TheCurveTracingGamePlaysFromItsLesson) {
    OpenActivity(1, 1, 1, 3, "Trace: C and U");
    ASSERT_TRUE(Await([] { return Ready(); }));
    EXPECT_EQ(Game().gameDataTB.size(), 2u);
    EXPECT_EQ(Served("/media/sounds/trace-c.wav"), 1u) << "the question of C";
    TraceLetter();
    ASSERT_TRUE(Await([] { return Game().countRound == 1 && Ready(); }));
    EXPECT_EQ(Served("/media/sounds/trace-u.wav"), 1u) << "the question of U";
    TraceLetter();
    EXPECT_FALSE(Game().GuideImage->enabled());
    EXPECT_EQ(Served("/media/sounds/trace-done.wav"), 1u);
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_FALSE(DialogUp());
}

using TracingFlowTest =
    cards_testing::StandinLessonFixture<tracing_testing::CurveTracingOn<tracing_testing::TracingFixture>>;

// "Trace: L and U": the dot game traces L in the TracingGame scene, moves the
// activity on to its curve game in the TracingBezierGame scene, which traces
// U; then the activity ends, once.
TEST_F(TracingFlowTest, ADotAndACurveGamePlayOneAfterTheOther) {
    OpenActivity(1, 1, 1, 4, "Trace: L and U");
    ASSERT_TRUE(Await([] { return TracingFixture::Ready(); }));
    EXPECT_EQ(Handler().GameData.size(), 1u);
    TraceStroke(Dots{{-2.0f, 3.0f}, {-2.0f, 0.0f}, {-2.0f, -3.0f}});
    TraceStroke(Dots{{-2.0f, -3.0f}, {0.5f, -3.0f}, {3.0f, -3.0f}});
    ASSERT_TRUE(Await([] { return CurveTracingOn::Ready(); }, 20000));
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(Game().gameDataTB.size(), 1u);
    EXPECT_EQ(Game().gameDataTB[0].Word, "U");
    TraceLetter();
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_FALSE(DialogUp());
}

} // namespace
