/*
 * Drives the video canvas as a viewer would, with taps, drags, speed steps and the pause overlay's
 * exit, and checks the player, the controls and the scene that result. The fixture wires the
 * canvas by hand, and most tests then open a looping clip and count time in frames. Whether the
 * controls are shown is read from the shared pause overlay, not from the canvas itself. The last
 * test lets the clip end, since that closes the canvas.
 */
#include "tests/learning/video/VideoFixture.h"

#include "learning/video/VideoCanvasController.h"

#include "foundation/ui/UniversalPause.h"

#include "engine/app/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace video_testing {
namespace {

class VideoCanvasTest : public VideoFixture {
protected:
    VideoCanvasTest() {
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("VideoCanvas");
        auto child = [](engine::GameObject* parent, const char* name) {
            engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name);
            object->transform()->SetParent(parent->transform());
            return object;
        };
        canvas = root->AddComponent<VideoCanvasController>();
        canvas->slider = child(root, "Seek")->AddComponent<engine::Slider>();
        canvas->currentTimeText = child(root, "Current")->AddComponent<engine::Text>();
        canvas->videoTimeText = child(root, "Total")->AddComponent<engine::Text>();
        engine::GameObject* toggle = child(root, "PlayPause");
        toggle->AddComponent<engine::Image>();
        canvas->playAndPauseButton = toggle->AddComponent<engine::Toggle>();
        canvas->fadeImg = child(root, "Fade")->AddComponent<engine::Image>();
        // As a template builder does, the speed control is wired before it wakes.
        engine::GameObject* speedObject = child(root, "Speed");
        speedObject->SetActive(false);
        speed = speedObject->AddComponent<AdjustSpeedVideo>();
        speed->m_btn = child(speedObject, "Open")->AddComponent<engine::Button>();
        engine::Slider* steps = child(speedObject, "Steps")->AddComponent<engine::Slider>();
        // Five whole steps, 0 to 4, are the positions that the speed test picks from.
        steps->minValue(0.0f);
        steps->maxValue(4.0f);
        steps->wholeNumbers(true);
        steps->gameObject()->SetActive(false);
        speed->slider = steps;
        speed->m_text = child(speedObject, "Label")->AddComponent<engine::Text>();
        canvas->adjustSpeed = speed;
        speedObject->SetActive(true);
        Step();
    }

    // Opens a clip and keeps it going round so the controls have time to count down.
    engine::MediaPlayer* OpenLooping() {
        canvas->SelectLinkVideo(Clip("a.mp4"));
        engine::MediaPlayer* player = Playlist().CurrentPlayer();
        EXPECT_TRUE(Await([&] { return player->IsPlaying(); }));
        // The clip lasts about a second and its end closes the canvas, so without looping the
        // canvas would be gone long before the five-second timer runs out.
        player->Loop(true);
        return player;
    }
    // Only full opacity counts as shown, so an overlay caught halfway through a fade reads as
    // hidden.
    static bool ControlsShown() { return UniversalPause::Instance()->canvas->alpha() == 1.0f; }
    // Adding a half rounds to the nearest frame, as the cast alone cuts off: a quotient of 239.99
    // gives 240 steps instead of 239.
    void Seconds(float seconds) { Step(static_cast<int>(seconds / kDefaultDt + 0.5f)); }
    // Press and release fall in separate frames, so a tap itself uses up two frames of any running
    // timer.
    void Tap() {
        engine::Input::PressMouseButton(0);
        Step();
        engine::Input::ReleaseMouseButton(0);
        Step();
    }

    VideoCanvasController* canvas = nullptr;
    AdjustSpeedVideo* speed = nullptr;
};

// Controls hide 5 s into playing, come back on a tap and hide 3 s later;
// while paused they stay.
TEST_F(VideoCanvasTest, ControlsHideAfterTheirTimers) {
    OpenLooping();
    EXPECT_EQ(canvas->videoTimeText->text(), "00:01");
    // The two waits bracket the five-second limit: still shown at 4.8 s, hidden by 5.2 s. After
    // the tap, 2.8 s and 3.2 s do the same for the three-second one.
    Seconds(4.8f);
    EXPECT_TRUE(ControlsShown());
    Seconds(0.4f);
    EXPECT_FALSE(ControlsShown());

    Tap();
    EXPECT_TRUE(ControlsShown());
    Seconds(2.8f);
    EXPECT_TRUE(ControlsShown());
    Seconds(0.4f);
    EXPECT_FALSE(ControlsShown());

    canvas->Pause();
    Tap();
    // Six seconds is longer than either timer, so a countdown still running during the pause would
    // have hidden the controls.
    Seconds(6.0f);
    EXPECT_TRUE(ControlsShown());
}

// Dragging the seek bar pauses a playing video, seeks as it moves and plays
// again at the end; the position call is ignored mid-drag.
TEST_F(VideoCanvasTest, SeekWithTheSlider) {
    engine::MediaPlayer* player = OpenLooping();
    const double length = player->GetDuration();
    ASSERT_GT(length, 0.0);

    // The slider is moved before the drag begins because OnBeginDrag already seeks to its value,
    // here half the length.
    canvas->slider->value(0.5f);
    canvas->OnBeginDrag();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->GetCurrentTime(), length * 0.5);
    canvas->slider->value(0.75f);
    canvas->OnDrag();
    EXPECT_DOUBLE_EQ(player->GetCurrentTime(), length * 0.75);
    canvas->OnPlayerPositionChanged(0.1f);
    EXPECT_DOUBLE_EQ(player->GetCurrentTime(), length * 0.75);
    canvas->OnEndDrag();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FALSE(canvas->isOnDrag);

    // With the drag over, the same kind of call does seek: 0.25 is a fraction of the length, not a
    // time in seconds.
    canvas->OnPlayerPositionChanged(0.25f);
    EXPECT_NEAR(player->GetCurrentTime(), length * 0.25, 1e-6);
    Step();
    // The slider is compared with the player's present time rather than with 0.25, since playback
    // has moved on by a frame.
    EXPECT_NEAR(canvas->slider->value(), player->GetCurrentTime() / length, 1e-4);

    // After Play(false) a drag does not take hold: isOnDrag stays false and the video is still
    // playing.
    canvas->Play(false);
    canvas->slider->value(0.9f);
    canvas->OnBeginDrag();
    EXPECT_FALSE(canvas->isOnDrag);
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(VideoCanvasTest, SpeedStepsSetRateAndLabel) {
    engine::MediaPlayer* player = OpenLooping();
    // The rate does not grow evenly with the step: 0 to 1 adds 0.5, but 1 to 2 adds only 0.25, so
    // each step needs a rate of its own.
    const struct {
        float step;
        float rate;
        const char* label;
    } cases[] = {{2, 1.25f, "1.25x"}, {0, 0.5f, "0.5x"}, {4, 2.0f, "2x"}, {1, 1.0f, "1x"}};  // the slider starts at step 0
    speed->m_btn->onClick().Invoke();
    EXPECT_TRUE(speed->slider->gameObject()->activeSelf());
    for (const auto& each : cases) {
        speed->slider->value(each.step);
        EXPECT_FLOAT_EQ(player->PlaybackRate(), each.rate) << each.label;
        EXPECT_EQ(speed->m_text->text(), each.label);
    }
    // No frame runs inside the loop, so the wait is counted from the last change: the slider is
    // still open after 3.9 s and closed by 4.1 s.
    Seconds(3.9f);
    EXPECT_TRUE(speed->slider->gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(speed->slider->gameObject()->activeSelf());
}

// The end of the video closes the canvas; opened for a lesson cell, the
// activity moves on. Leaving through the pause overlay raises the exit event
// and returns home without moving on.
TEST_F(VideoCanvasTest, EndAndExit) {
    ActivityInfo activity;
    UseActivity(activity);
    bool forCell = false;
    // The hook reads forCell afresh on each call, so setting the variable later is enough to make
    // the next clip count as opened for a lesson cell.
    VideoCanvasController::closeLibraryVideo = [&] { return std::optional<bool>(forCell); };
    canvas->SelectLinkVideo(Clip("a.mp4"));
    ASSERT_TRUE(Await([&] { return !canvas->gameObject()->activeSelf(); }));
    // The NextActivity warning in the log is how this test sees that the activity moved on.
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "NextActivity"));

    forCell = true;
    canvas->SelectLinkVideo(Clip("a.mp4"));
    EXPECT_TRUE(canvas->gameObject()->activeSelf());
    ASSERT_TRUE(Await([&] { return !canvas->gameObject()->activeSelf(); }));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "NextActivity"));

    int exits = 0;
    canvas->OnExitEvent().Add([&] { ++exits; });
    canvas->SelectLinkVideo(Clip("a.mp4"));
    UniversalPause::Instance()->m_OnExit();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(canvas->gameObject()->activeSelf());
    ASSERT_TRUE(Await([] { return ActiveScene() == "newLearningPath"; }));
    // The hook is static and refers to the local forCell, so it is cleared before that variable
    // goes out of scope.
    VideoCanvasController::closeLibraryVideo = nullptr;
}

} // namespace
} // namespace video_testing
