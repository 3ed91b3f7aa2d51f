/*
 * Takes the star button through its whole cycle: press, optional countdown, half a second of lead,
 * recording, wait for the answer, playback, result and stars. Listen and RecordAndAnswer drive the
 * common path against the loopback service; tests that need an answer at a chosen moment silence
 * the service and raise the plug-in's event themselves. Times add up across calls, including the
 * frames a tap takes, so changing one step shifts the checks after it. The device's countdown
 * count is shared state, which the fixture sets to 2 before each test.
 */
#include "speechscreens/buttons/SpeakButtonTemplates.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "tests/speechscreens/buttons/ButtonFixture.h"
#include "tests/support/LogCapture.h"

#include "backend/storage/DeviceConfig.h"
#include "backend/storage/PlayerDataManager.h"

#include "engine/core/Time.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/AudioSource.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace buttons_testing {
namespace {

using V2MicState = SttButtonV2::MicState;

std::shared_ptr<const engine::AnimatorController> Controller() {
    // Parsed once and then copied for each caller. It has the three parameters the button sets and
    // a single state, since the tests read parameters and not motion.
    static const auto controller = engine::AnimatorController::FromJson(
        R"({"name":"mic","parameters":[{"name":"isListening","type":"Bool"},{"name":"speed","type":"Float"},)"
        R"({"name":"pressed","type":"Bool"}],"layers":[{"name":"Base","defaultState":"Idle","states":[{"name":"Idle"}]}]})");
    return std::make_shared<const engine::AnimatorController>(controller.value());
}

// The star button of the app's template, with pictures, animators and sounds of its own; the
// device has had its countdowns unless a test says otherwise.
class SttButtonV2Test : public ButtonFixture {
protected:
    SttButtonV2Test() {
        // The countdown shows while this count is below 2, so 2 turns it off.
        DeviceConfig::Instance()->TutorialMicrophoneChild(2);
        button = SpeakButtonTemplates::MakeSttButtonV2("Mic", canvas, {});
        for (int i = 0; i < 3; ++i) button->_buttonStateSprites.push_back(Picture());
        wave = button->gameObject()->AddComponent<engine::Animator>();
        wave->runtimeAnimatorController(Controller());
        // One animator plays both roles, so the wave parameters ("isListening", "speed") and the
        // button's "pressed" can all be read from `wave`.
        button->_waveAnimators = {wave};
        button->_buttonAnimatior = wave;
        button->failSFX = Tone("fail", 0.1f);
        button->correctSFX = Tone("correct", 0.1f);
        button->starSFX = Tone("star", 0.1f);
        button->OnStartRecord = [this] { ++starts; };
        button->OnStopRecord = [this] { ++stops; };
        button->OnVerificationSuccess = [this](VerificationResponse res) {
            results.push_back(res);
            // Percentage and frame are taken inside the callback, because the tests ask what the
            // game can see at that moment and when it comes.
            percentSeen = button->percent;
            resultFrame = engine::Time::frameCount();
        };
        button->OnNetworkError = [this](std::string error) { errors.push_back(error); };
        button->Init(SttButtonEvent::Mode::Verification, std::vector<std::string>{"apple"});
        StepFrames(1);
    }

    engine::GameObject& Mic() { return *button->gameObject(); }
    // A press, the lead before the recording stepped over, and a second of voice to record.
    void Listen() {
        Push(64, 0.1f);
        Tap(Mic());
        Seconds(0.5f);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_EQ(button->micState(), V2MicState::Listening);
    }
    // A recording stopped by a press after its block time, then its answer awaited.
    void RecordAndAnswer() {
        Listen();
        // Presses count only after the first second of recording, so 1.1 s is just enough for the
        // tap to stop it.
        Seconds(1.1f);
        Tap(Mic());
        // Waiting with AwaitNoting keeps the effect sounds that start meanwhile, so a later
        // StartedSounds can return them.
        ASSERT_TRUE(AwaitNoting([&] { return button->micState() == V2MicState::Normal; }));
    }
    float BarScale() const { return button->_progressBar->transform()->localScale().x; }

    SttButtonV2* button = nullptr;
    engine::Animator* wave = nullptr;
    int starts = 0;
    int stops = 0;
    std::vector<VerificationResponse> results;
    std::vector<std::string> errors;
    // Starts below any real percentage, so a callback that never ran cannot pass for a score of 0.
    float percentSeen = -1.0f;
    int resultFrame = 0;
    testing_support::LogCapture log;
};

TEST_F(SttButtonV2Test, EachStateShowsItsPictureBarAndWaves) {
    EXPECT_EQ(button->_micImage->sprite(), button->_buttonStateSprites[0]);
    EXPECT_EQ(BarScale(), 0.0f);
    EXPECT_TRUE(button->Interactable());
    EXPECT_FLOAT_EQ(wave->GetFloat("speed"), 1.0f);

    Listen();
    EXPECT_EQ(button->_micImage->sprite(), button->_buttonStateSprites[1]);
    // "isListening" is still false although the state is Listening: the state sets the speed to
    // -1, while SetListenAnimation switches the flag.
    EXPECT_FALSE(wave->GetBool("isListening"));
    EXPECT_FLOAT_EQ(wave->GetFloat("speed"), -1.0f);
    EXPECT_TRUE(wave->GetBool("pressed"));
    EXPECT_FALSE(button->Interactable());

    // Sets the state directly, without an answer, to look at its picture and bar alone.
    button->SetupMicState(V2MicState::Feedback);
    EXPECT_EQ(button->_micImage->sprite(), button->_buttonStateSprites[2]);
    EXPECT_EQ(BarScale(), 0.0f);
    button->SetListenAnimation(true);
    EXPECT_TRUE(wave->GetBool("isListening"));
    EXPECT_FLOAT_EQ(wave->GetFloat("speed"), 1.0f);
}

TEST_F(SttButtonV2Test, APressShrinksTheMicOnlyWhileTheButtonTakesPresses) {
    // The template's scale need not be 1, so the expected 0.9 is taken relative to the scale
    // before the press.
    const engine::Vector3 normal = button->_micImage->transform()->localScale();
    Press(Mic());
    EXPECT_FLOAT_EQ(button->_micImage->transform()->localScale().x, 0.9f * normal.x);
    Release(Mic());
    EXPECT_EQ(button->_micImage->transform()->localScale(), normal);
    EXPECT_EQ(StartedSounds(), std::vector<std::string>{"MicPopup"});

    button->Interactable(false);
    // A button that takes no presses must not look pressed either.
    Press(Mic());
    EXPECT_EQ(button->_micImage->transform()->localScale(), normal);
    Release(Mic());
}

// Presses are ignored for the first second of a recording, the bar shrinks with the time left,
// and the recording stops by itself at 5 s.
TEST_F(SttButtonV2Test, PressesWaitOutTheBlockAndTheRecordingEndsAtItsTime) {
    Listen();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(plugin->IsRecording());
    // This tap falls about half a second into the recording, inside the block, and is lost rather
    // than kept for later.
    Seconds(0.5f);
    Tap(Mic());
    EXPECT_TRUE(plugin->IsRecording());
    EXPECT_EQ(stops, 0);
    EXPECT_FALSE(button->Interactable());
    Seconds(0.6f);
    EXPECT_TRUE(button->Interactable());
    // About 1.15 s have gone by with the tap's frames, which leaves 3.85 of 5 s, a bar of 0.77.
    // The tolerance of 0.02 stands for 0.1 s.
    EXPECT_NEAR(BarScale(), 3.85f / 5.0f, 0.02f);

    answer = Assessed(95);
    // Called only to discard the sounds so far, so that the last check sees just the one made by
    // stopping.
    StartedSounds();
    // Brings the recording to about 4.95 s, still running; the next 0.1 s takes it past 5 s.
    Seconds(3.8f);
    EXPECT_TRUE(plugin->IsRecording());
    Seconds(0.1f);
    EXPECT_FALSE(plugin->IsRecording());
    EXPECT_EQ(stops, 1);
    // The button stays closed to presses from the stop until the answer has been dealt with.
    EXPECT_FALSE(button->Interactable());
    EXPECT_FALSE(wave->GetBool("pressed"));
    EXPECT_TRUE(button->_waitingImage->gameObject()->activeSelf());
    EXPECT_EQ(StartedSounds(), std::vector<std::string>{"Select"});
}

// The game hears the result after the child's boosted recording has played back, or at once
// without playback; the button's own handler has run by then.
TEST_F(SttButtonV2Test, TheResultFollowsThePlaybackUnlessSkipped) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        button->SkipFeedBack(skip);
        // Both passes use the same button, so an old result would end the wait below at once.
        results.clear();
        Listen();
        Seconds(1.5f);
        Tap(Mic());
        int answered = 0;
        ASSERT_TRUE(AwaitFrames([&] {
            // Notes the first frame in which the answer shows: as the Feedback state with
            // playback, or as the result itself without it. Zero means not seen yet.
            if (!answered && (button->micState() == V2MicState::Feedback || !results.empty()))
                answered = engine::Time::frameCount();
            return !results.empty();
        }));
        auto* player = button->GetComponent<engine::AudioSource>();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->clip()->name(), "tempClip");
        const float length = player->clip()->length();
        // The recording ran for 1.5 s plus the frames of the tap.
        EXPECT_GT(length, 1.5f);
        // Skipped, the result comes within a frame of the answer; otherwise the frames between
        // them, turned into seconds, must match the clip's length.
        if (skip) EXPECT_LE(resultFrame - answered, 1);
        else EXPECT_NEAR((resultFrame - answered) * speech_testing::kFrame, length, 0.05f);
        // An accuracy of 95 reaches the game as the fraction 0.95.
        EXPECT_FLOAT_EQ(percentSeen, 0.95f);
        EXPECT_EQ(button->micState(), V2MicState::Normal);
        EXPECT_TRUE(button->Interactable());
    }
}

// One score with all that the player sees and hears for it. The scales run in the order of the
// star group, with the middle star at index 1.
struct StarCase {
    const char* name;
    std::optional<double> accuracy; // none: an answer without word results
    int stars;
    const char* text;
    std::vector<std::string> sounds;
    std::vector<float> scales; // of the three stars once they have grown
    bool middleShown;
};

// Lets GoogleTest print a case by its name instead of dumping its bytes.
void PrintTo(const StarCase& c, std::ostream* os) { *os << c.name; }

class SttButtonV2StarTest : public SttButtonV2Test, public testing::WithParamInterface<StarCase> {};

TEST_P(SttButtonV2StarTest, TheScoreGivesItsStarsSoundsAndText) {
    const StarCase& c = GetParam();
    bool calledBack = false;
    // Starts at -1, so that the expected 0 can only come from the callback.
    float popupAtCallback = -1.0f;
    // Replaces the fixture's callback, so `results` stays empty in these tests.
    button->OnVerificationSuccess = [&](VerificationResponse) {
        button->PlayStarAnimation([&] {
            calledBack = true;
            popupAtCallback = button->starPopup->transform()->localScale().x;
        });
    };
    button->SkipFeedBack(true);
    if (c.accuracy) {
        answer = Assessed(*c.accuracy);
        RecordAndAnswer();
    } else {
        // The answers made by Assessed carry a word, so the case without word results raises an
        // empty response directly.
        plugin->VerificationSuccessEvent.Invoke(VerificationResponse{}, 1);
    }
    // The callback has already run here, in the case without a score even before any frame was
    // stepped. It does not wait for the stars, and the popup is still at scale 0.
    EXPECT_TRUE(calledBack);
    EXPECT_EQ(popupAtCallback, 0.0f);
    EXPECT_EQ(button->resultStar, c.stars);
    EXPECT_EQ(button->textResult->text(), c.text);
    // Drops the sounds of the press and the stop, so the comparison further down holds only those
    // of the stars.
    StartedSounds();
    // Every star has grown by then, and the percentage is still up.
    AwaitNoting([] { return false; }, 122);
    // The wait before this has a condition that is never true, so it always runs its 122 frames.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(button->starGroup[i]->transform()->localScale().x, c.scales[i], 1e-4f) << i;
    EXPECT_EQ(button->starGroup[1]->gameObject()->activeSelf(), c.middleShown);
    EXPECT_TRUE(button->groupTextResult->activeSelf());
    // The percentage goes a second after the last star, the popup once it has shown 2 s.
    ASSERT_TRUE(AwaitNoting([&] { return !button->groupTextResult->activeSelf(); }, 100));
    AwaitNoting([] { return false; }, 64);
    // Covers both waits above, as each notes its sounds and nothing has collected them in between.
    EXPECT_EQ(StartedSounds(), c.sounds);
    EXPECT_EQ(button->starPopup->transform()->localScale().x, 0.0f);
    // Closing makes the middle star active again even after a two-star result hid it, and shrinks
    // it to 0, ready for the next animation.
    EXPECT_TRUE(button->starGroup[1]->gameObject()->activeSelf());
    EXPECT_EQ(button->starGroup[1]->transform()->localScale().x, 0.0f);
}

// The pair 89 and 90 fixes the step from two stars to three. 49 gives none, but still shows the
// middle star with the "fail" sound, and a missing score is treated as 0%. 87.5 shows that the
// text keeps its decimals.
INSTANTIATE_TEST_SUITE_P(
    Scores, SttButtonV2StarTest,
    testing::Values(
        StarCase{"none", std::nullopt, 0, "0% sound like native speaker", {"star", "fail"}, {0, 0.3f, 0}, true},
        StarCase{"p49", 49.0, 0, "49% sound like native speaker", {"star", "fail"}, {0, 0.3f, 0}, true},
        StarCase{
            "p875", 87.5, 2, "87.5% sound like native speaker", {"star", "star", "fail"}, {0.23f, 0, 0.23f}, false},
        StarCase{"p89", 89.0, 2, "89% sound like native speaker", {"star", "star", "fail"}, {0.23f, 0, 0.23f}, false},
        StarCase{"p90",
                 90.0,
                 3,
                 "90% sound like native speaker",
                 {"star", "star", "star", "correct"},
                 {0.23f, 0.3f, 0.23f},
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

// The countdown precedes the device's recordings until two have succeeded: a failed one does not
// count, and the button comes back to Normal with the service's error.
TEST_F(SttButtonV2Test, TheCountdownRunsUntilTwoRecordingsSucceeded) {
    DeviceConfig::Instance()->TutorialMicrophoneChild(0);
    button->counterSprite = {Picture(), Picture(), Picture()};
    button->counterChiSprite = {Picture(), Picture(), Picture()};
    button->SkipFeedBack(true);
    auto recordWithCountdown = [&](bool expectCountdown) {
        Push(400, 0.1f);
        Tap(Mic());
        // The first second of the countdown shows no picture, and the mic is already hidden by
        // then.
        Seconds(0.2f);
        EXPECT_EQ(button->counterImg->gameObject()->activeSelf(), false);
        if (expectCountdown) {
            EXPECT_FALSE(button->_micImage->gameObject()->activeSelf());
            Seconds(1.0f);
            EXPECT_TRUE(button->counterImg->gameObject()->activeSelf());
            // The pictures run from the last to the first. They change at about 1, 2.25 and 3.5 s
            // and end at 5 s; the checks fall at about 1.2, 2.45, 3.7 and 5.2 s, each a little
            // after a change.
            EXPECT_EQ(button->counterImg->sprite(), button->counterSprite[2]);
            Seconds(1.25f);
            EXPECT_EQ(button->counterImg->sprite(), button->counterSprite[1]);
            Seconds(1.25f);
            EXPECT_EQ(button->counterImg->sprite(), button->counterSprite[0]);
            Seconds(1.5f);
            EXPECT_FALSE(button->counterImg->gameObject()->activeSelf());
            EXPECT_TRUE(button->_micImage->gameObject()->activeSelf());
        }
        // The usual lead still follows the countdown.
        Seconds(0.5f);
        EXPECT_EQ(button->micState(), V2MicState::Listening);
        Seconds(1.1f);
        Tap(Mic());
        ASSERT_TRUE(AwaitFrames([&] { return button->micState() == V2MicState::Normal; }));
    };
    recordWithCountdown(true);
    EXPECT_EQ(DeviceConfig::Instance()->TutorialMicrophoneChild(), 1);
    failing = true;
    recordWithCountdown(true);
    // The failed recording leaves the count at 1, which is why the third one gets its countdown
    // again.
    EXPECT_EQ(DeviceConfig::Instance()->TutorialMicrophoneChild(), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "HTTP/1.1 500 Internal Server Error");
    failing = false;
    recordWithCountdown(true);
    EXPECT_EQ(DeviceConfig::Instance()->TutorialMicrophoneChild(), 2);
    // At 2 the countdown stays away, yet successes go on being counted, here to 3.
    recordWithCountdown(false);
    EXPECT_EQ(DeviceConfig::Instance()->TutorialMicrophoneChild(), 3);
}

TEST_F(SttButtonV2Test, NoCountdownInALiveClassOrWhenSkippedAndSkippingStopsTheCount) {
    DeviceConfig::Instance()->TutorialMicrophoneChild(0);
    // One picture is enough for a countdown, so its absence below comes from the live class or the
    // skip and not from missing pictures.
    button->counterSprite = {Picture()};
    button->SkipFeedBack(true);
    PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::LIVE_CLASS;
    Listen();
    // Put back once the recording runs, because the manager is shared and would carry the live
    // class into later tests. Recordings made in a live class still count, so the number below
    // rises to 1.
    PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::LEARNING_PATH;
    Seconds(1.1f);
    Tap(Mic());
    ASSERT_TRUE(AwaitFrames([&] { return button->micState() == V2MicState::Normal; }));
    EXPECT_EQ(DeviceConfig::Instance()->TutorialMicrophoneChild(), 1);
    button->skipCountdown = true;
    RecordAndAnswer();
    EXPECT_EQ(DeviceConfig::Instance()->TutorialMicrophoneChild(), 1);
    EXPECT_EQ(results.size(), 2u);
}

// A device still due its countdown but a button without pictures records at once, with one
// timer: a press stops the recording once and nothing stops it again.
TEST_F(SttButtonV2Test, WithoutCountdownPicturesTheRecordingStartsAtOnce) {
    DeviceConfig::Instance()->TutorialMicrophoneChild(0);
    SilentService();
    // Listen expects the recording after half a second, which would fail if a countdown ran first.
    Listen();
    Seconds(1.1f);
    Tap(Mic());
    EXPECT_EQ(stops, 1);
    // Takes the clock past the 5 s at which a recording ends by itself; a timer left running would
    // raise the count to 2.
    Seconds(5.0f);
    EXPECT_EQ(stops, 1);
    // Still waiting, since 5 s is well short of the 20 s allowed for an answer.
    EXPECT_FALSE(button->Interactable());
}

// No answer in 20 s: the game hears "Timeout_Error" and the child can record again.
TEST_F(SttButtonV2Test, ATimeoutReportsItselfAndTheNextPressStartsANewRecording) {
    SilentService();
    Listen();
    Seconds(1.1f);
    Tap(Mic());
    // The wait runs from the stop: nothing is reported at 19.8 s, and the 0.3 s below carry it
    // past 20 s.
    Seconds(19.8f);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(button->Interactable());
    Seconds(0.3f);
    ASSERT_EQ(errors, std::vector<std::string>{"Timeout_Error"});
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "++++SttButton Timeout"));
    EXPECT_EQ(button->micState(), V2MicState::Normal);
    EXPECT_TRUE(button->Interactable());
    // The time-out is an error only and does not report a second stop.
    EXPECT_EQ(stops, 1);

    Listen();
    EXPECT_EQ(starts, 2);
    // Nothing left from the first recording stops the new one.
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(plugin->IsRecording());
}

// The wait for the answer ends when it comes: an answer at 19.8 s is told after its replay, which
// runs past the 20 s, with no time-out; one that comes after the time-out (at 20.1 s) is dropped.
TEST_F(SttButtonV2Test, AnAnswerBeforeTheTimeoutOutlastsItsReplayAndALaterOneIsDropped) {
    SilentService();
    for (const float answeredAt : {19.8f, 20.1f}) {
        SCOPED_TRACE(answeredAt);
        results.clear();
        errors.clear();
        Listen();
        Seconds(1.1f);
        Tap(Mic());
        Seconds(answeredAt);
        plugin->VerificationSuccessEvent.Invoke(Candidates({{"apple", 90}}), 1);
        // Long enough for the replay of a recording of a little over 1.1 s. Answered at 19.8 s, it
        // ends near 21 s, so a wait still running would have added its time-out by then.
        Seconds(3.0f);
        const bool inTime = answeredAt < 20.0f;
        EXPECT_EQ(results.size(), inTime ? 1u : 0u);
        EXPECT_EQ(errors, inTime ? std::vector<std::string>{} : std::vector<std::string>{"Timeout_Error"});
        EXPECT_EQ(button->micState(), V2MicState::Normal);
    }
}

} // namespace
} // namespace buttons_testing
