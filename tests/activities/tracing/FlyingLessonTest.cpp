// The flying game played as a child plays it: the demo child signed in at the
// built stand-in, which serves the curriculum, the set, its pictures and
// sounds; the game opened from its lesson, the child pressing the start
// button and the lane of each target that comes, to the end of the activity.
#include "tests/activities/tracing/FlyingFixture.h"
#include "tests/activities/cards/StandinLessonFixture.h"

#include <gtest/gtest.h>

namespace {

using flying_testing::FlyingFixture;

using FlyingLessonTest = cards_testing::StandinLessonFixture<FlyingFixture>;

// "Fly: Catch the birds" of the lesson "Birds": the introduction, the tutorial
// panel with both targets, the countdown, then two birds and two stars caught
// by pressing their lanes; the character flies off and the activity ends once.
TEST_F(FlyingLessonTest, TheFlyingGamePlaysFromItsLesson) {
    OpenActivity(0, 1, 1, 3, "Fly: Catch the birds");
    ASSERT_TRUE(Await([] { return PanelOpen(); }, 8000));
    EXPECT_EQ(Served("/media/sounds/fly-intro.wav"), 1u);
    EXPECT_EQ(Manager().collectItem.size(), 2u);
    EXPECT_TRUE(Manager().tutorialImageGroup->GetChild(1)->gameObject()->activeSelf());
    Wait(0.5f);
    Tap(StartButton());
    ASSERT_TRUE(Await([] { return Manager().isStart() && Character().dragAble; }));
    EXPECT_EQ(Character().gameObject()->name(), "FlyingGame_Player_Pira_Plane(Clone)");
    for (int frame = 0; frame < 20000 && Manager().isStart(); ++frame) {
        const int lane = NextTargetLane();
        const engine::Transform* heading =
            Character().currentDestObj ? Character().currentDestObj.get() : Character().currentPosObj.get();
        if (lane >= 0 && Character().dragAble && heading != Lane(lane)) PressLane(lane);
        else Step();
    }
    ASSERT_FALSE(Manager().isStart()) << "every target caught";
    for (const auto& counter : Manager().flyingGameItemScoreList) EXPECT_EQ(counter->currentCollected, 2);
    ASSERT_TRUE(Await([this] { return ended == 1; }, 1000));
    EXPECT_FALSE(DialogUp());
}

} // namespace
