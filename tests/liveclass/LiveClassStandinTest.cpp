// A class of the stand-in's own played in the live-class scene against the built stand-in: its
// join, download and stream, its timeline's actions at their times, the speaking task heard for
// real (espeak-ng's voice into the microphone, scored by the stand-in) and the end of the stream
// with the rating and the parent data saved.
#include "tests/activities/cards/StandinLessonFixture.h"
#include "tests/activities/frame/FingerTap.h"
#include "tests/speech/SpokenWord.h"
#include "tests/support/NetworkWait.h"

#include "liveclass/control/LiveControl.h"
#include "liveclass/control/LiveDataControl.h"
#include "liveclass/handlers/ActionBackgroundHandle.h"
#include "liveclass/handlers/ActionImageHandle.h"
#include "liveclass/handlers/ActionMicHandle.h"
#include "liveclass/room/LiveClassRoom.h"

#include "app/AppScenes.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/media/CaptureSource.h"
#include "engine/media/Microphone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int kClassFrames = 4000; // a minute of stream and the join, at 0.02 s a frame

class LiveClassStandinTest : public cards_testing::StandinLessonFixture<backend_testing::RequestFixture> {
protected:
    // The app's scenes and games, as the app wires them: the class game plays its template.
    LiveClassStandinTest() { vorlex::RegisterAppScenes(); }
    ~LiveClassStandinTest() override { engine::Microphone::captureSource(std::make_shared<engine::SilentCapture>()); }

    static LiveClass::LiveControl& Control() { return *engine::Object::FindObjectOfType<LiveClass::LiveControl>(true); }
    static LiveClass::LiveClassRoom& Room() { return *Control().classRoom; }
    bool AwaitLoop(const std::function<bool()>& condition, int frames) {
        return RunUntil(
            [&condition] {
                testing_support::AwaitLoopback();
                return condition();
            },
            frames);
    }
};

TEST_F(LiveClassStandinTest, TheClassOfOursPlaysToItsEnd) {
    ASSERT_GT(standin.port(), 0);
    engine::SceneManager::LoadScene("VorlexLiveClass");
    ASSERT_TRUE(Await([] {
        auto* control = engine::Object::FindObjectOfType<LiveClass::LiveControl>();
        return control && control->lobby && control->lobby->gameObject()->activeSelf();
    }));
    Control().JoinClass("HELLO1");
    ASSERT_TRUE(AwaitLoop([] { return Room().isStart; }, kClassFrames));
    EXPECT_EQ(Room().teachNameText->text(), "Ms Vee");
    EXPECT_FALSE(Control().progress.target->activeSelf());

    // The picture comes at 1 s; the speak button for "cat" at 4 s.
    ASSERT_TRUE(AwaitLoop([] { return Room().actionImageHandle->poolObjects.contains("pic-cat"); }, kClassFrames));
    SttButtonV2& speak = *Room().actionMicHandle->sttButton;
    ASSERT_TRUE(AwaitLoop([&speak] { return speak.gameObject()->activeInHierarchy(); }, kClassFrames));
    EXPECT_EQ(Room().actionMicHandle->refWord, "cat");
    Step(20);
    cards_testing::FingerTap(*speak.gameObject(), [this] { Step(); });
    ASSERT_TRUE(AwaitLoop([&speak] { return speak.IsRecording(); }, kClassFrames));
    auto clip = speech_testing::SpokenWord("cat");
    ASSERT_TRUE(clip);
    engine::Microphone::captureSource(std::make_shared<engine::ClipCapture>(*clip));
    ASSERT_TRUE(AwaitLoop([] { return LiveClass::LiveDataControl::Instance()->StarAmount() >= 2; }, kClassFrames));
    engine::Microphone::captureSource(std::make_shared<engine::SilentCapture>());
    ASSERT_TRUE(AwaitLoop([this] { return Served("/api/live/actionfeedback") == 1; }, kClassFrames));

    // The teacher's star at 15 s, then the stream's end: the rating, with the stars saved.
    const std::int32_t heard = LiveClass::LiveDataControl::Instance()->StarAmount();
    ASSERT_TRUE(
        AwaitLoop([heard] { return LiveClass::LiveDataControl::Instance()->StarAmount() == heard + 1; }, kClassFrames));
    // The teacher script's classmate has come (written two seconds after the join).
    const auto& members = Room().member;
    EXPECT_NE(std::find(members.begin(), members.end(), "student-bo"), members.end());
    // The tap game at 34 s, left alone, runs out of time: one jewel and one star.
    ASSERT_TRUE(AwaitLoop([] { return !Room().liveGameEntry->results.empty(); }, kClassFrames));
    EXPECT_EQ(Room().liveGameEntry->results, std::vector<std::int32_t>{1});
    ASSERT_TRUE(AwaitLoop([] { return Room().rateClass->gameObject()->activeSelf(); }, kClassFrames));
    EXPECT_TRUE(Room().actions().empty());
    ASSERT_TRUE(AwaitLoop([this] { return Served("/api/live/history/finish") == 1; }, kClassFrames));
    ASSERT_TRUE(AwaitLoop([this] { return Served("/api/live_class/parent") == 2; }, kClassFrames));
}

} // namespace
