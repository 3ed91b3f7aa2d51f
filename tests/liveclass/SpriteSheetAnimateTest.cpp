/*
 * Plays sprite sheets on an Image in small fixed time steps and checks which frame is shown, when
 * play ends and what stops it. Setup cuts the sheet into m_Sprites and starts a routine that moves
 * currentIndex on once per frame time, wrapping after the last frame and counting a loop. SetupAdv
 * prepares the sheet but leaves the start to StartAnimation. Times are counted in steps, so the
 * results do not depend on how fast the machine runs.
 */
#include "liveclass/animate/SpriteSheetAnimate.h"
#include "liveclass/animate/SpriteSheetAnimateAdv.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using LiveClass::LiveAnimation;
using LiveClass::SpriteSheetAnimate;

// Ten steps make one frame of the usual 100 ms.
constexpr float kDt = 0.01f;

// A sheet of columns x rows frames of 10 x 10 pixels.
std::shared_ptr<engine::Sprite> Sheet(int columns, int rows) {
    return engine::Sprite::Create(std::make_shared<engine::Texture2D>(10 * columns, 10 * rows),
                                  engine::Rect(0, 0, 10.0f * columns, 10.0f * rows), {0.5f, 0.5f});
}

LiveAnimation Grid(int columns, int rows) {
    LiveAnimation grid;
    grid.columns = columns;
    grid.rows = rows;
    return grid;
}

// A loop count of -1 plays without end; 0 and -2 play nothing. The resource id is there to be
// found in the warning of a failed start.
ActionAnimate Plays(int loops, int frameMs = 100) {
    ActionAnimate animate;
    animate.resource_id = "pic";
    animate.loop_count = loops;
    animate.frame_ms = frameMs;
    return animate;
}

class SpriteSheetAnimateTest : public testing_support::EngineFixture {
protected:
    // Each call makes a new object and points image at its picture, so checks on image concern the
    // latest one made.
    template <typename T = SpriteSheetAnimate>
    T* Make() {
        auto* object = engine::GameObject::Create("Picture");
        image = object->AddComponent<engine::Image>();
        return object->AddComponent<T>();
    }
    // Frames of kDt until the routine ends, at most `seconds`; the seconds it took.
    float RunOut(SpriteSheetAnimate& animate, float seconds) {
        // The limit keeps an endless animation from hanging the test. Multiplying a whole count by
        // kDt avoids the rounding error that adding kDt up would gather.
        int frames = 0;
        while (animate.IsPlaying() && frames * kDt < seconds) {
            Step(1, kDt);
            ++frames;
        }
        return frames * kDt;
    }

    engine::Image* image = nullptr;
};

TEST_F(SpriteSheetAnimateTest, AOneFrameSheetPlayedThreeTimesEndsAfterThreeFrameTimes) {
    auto* animate = Make();
    animate->Setup(Grid(1, 1), Plays(3), *Sheet(1, 1));
    const float took = RunOut(*animate, 2.0f);
    // Three loops of one 100 ms frame take 0.3 s; the bounds leave room for the step in which the
    // routine starts and for rounding.
    EXPECT_GT(took, 0.29f);
    EXPECT_LT(took, 0.33f);
    EXPECT_EQ(image->sprite(), animate->m_Sprites[0]);
    EXPECT_EQ(image->color(), engine::Color::white());
}

TEST_F(SpriteSheetAnimateTest, TheDefaultFrameTimeShowsTenFramesASecondUntilStopped) {
    auto* animate = Make();
    animate->Setup(Grid(4, 5), ActionAnimate{}, *Sheet(4, 5));
    ASSERT_EQ(animate->m_Sprites.size(), 20u);
    Step(1, kDt); // the routine starts at the end of the first frame
    Step(100, kDt);
    // One second holds ten frame times. The index already names the next frame, so it is 10 while
    // the picture is frame 9.
    EXPECT_EQ(animate->currentIndex, 10);
    EXPECT_EQ(image->sprite(), animate->m_Sprites[9]);
    Step(150, kDt); // past the last frame it starts again
    // 2.5 s in all make 25 frames, and 25 - 20 = 5.
    EXPECT_EQ(animate->currentIndex, 5);
    EXPECT_TRUE(animate->IsPlaying());
}

TEST_F(SpriteSheetAnimateTest, NoLoopsShowNothingAndOneLoopStopsOnTheLastFrame) {
    for (int loops : {0, -2}) {
        auto* animate = Make();
        animate->Setup(Grid(2, 1), Plays(loops), *Sheet(2, 1));
        Step(2, kDt);
        EXPECT_FALSE(animate->IsPlaying()) << loops;
        // Setup by itself puts no sprite on the image, so with no loops to play it stays empty.
        EXPECT_FALSE(image->sprite()) << loops;
    }
    auto* once = Make();
    once->Setup(Grid(2, 1), Plays(1), *Sheet(2, 1));
    RunOut(*once, 2.0f);
    // The picture stays on the last frame and does not go back to the first.
    EXPECT_EQ(image->sprite(), once->m_Sprites[1]);
}

TEST_F(SpriteSheetAnimateTest, AStartOnAnInactiveObjectOnlyWarnsAndALaterStartPlays) {
    testing_support::LogCapture log;
    auto* animate = Make();
    animate->gameObject()->SetActive(false);
    animate->Setup(Grid(2, 1), Plays(-1), *Sheet(2, 1));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "cannot during other event : pic"));
    EXPECT_FALSE(animate->IsPlaying());
    animate->gameObject()->SetActive(true);
    // The refused Setup has still prepared the frames, so starting again needs no second Setup.
    animate->PlayAnimation();
    Step(15, kDt);
    EXPECT_TRUE(animate->IsPlaying());
    // 0.15 s holds one whole frame time, so the index has moved once.
    EXPECT_EQ(animate->currentIndex, 1);
}

TEST_F(SpriteSheetAnimateTest, ASmallerSheetWrapsTheIndexAtOnceAndCountsALoop) {
    auto* animate = Make();
    animate->Setup(Grid(4, 1), Plays(-1), *Sheet(4, 1));
    Step(35, kDt);
    // Setup does not reset the index: 3 is valid for four frames but past the end of the one-frame
    // sheet that follows.
    ASSERT_EQ(animate->currentIndex, 3);
    // Two loops of a one-frame sheet: the wrap at once counts as the first.
    animate->Setup(Grid(1, 1), Plays(2), *Sheet(1, 1));
    // One loop of one frame is left to wait for, about 0.1 s; had the wrap not counted, it would
    // be about 0.2 s.
    const float took = RunOut(*animate, 2.0f);
    EXPECT_GT(took, 0.09f);
    EXPECT_LT(took, 0.13f);
}

TEST_F(SpriteSheetAnimateTest, DisablingStopsForGood) {
    auto* animate = Make();
    animate->Setup(Grid(2, 1), Plays(-1), *Sheet(2, 1));
    Step(5, kDt);
    animate->gameObject()->SetActive(false);
    animate->gameObject()->SetActive(true);
    // Half a second is five frame times, enough for a resumed routine to show itself. The index is
    // still 0 because the 0.05 s played before the stop was less than one frame.
    Step(50, kDt);
    EXPECT_FALSE(animate->IsPlaying());
    EXPECT_EQ(animate->currentIndex, 0);
}

TEST_F(SpriteSheetAnimateTest, TheLessonAnimatorShowsTheFirstFrameAndPlaysWhenStarted) {
    auto* animate = Make<SpriteSheetAnimateAdv>();
    animate->SetupAdv(Grid(3, 1), Plays(1), *Sheet(3, 1));
    // Three frame times pass without a start, and the first frame must stay.
    Step(30, kDt);
    EXPECT_FALSE(animate->IsPlaying());
    EXPECT_EQ(image->sprite(), animate->m_Sprites[0]);
    animate->StartAnimation();
    RunOut(*animate, 2.0f);
    EXPECT_EQ(image->sprite(), animate->m_Sprites[2]);
    EXPECT_EQ(animate->currentIndex, 0); // wrapped as the loop ended
}

} // namespace
