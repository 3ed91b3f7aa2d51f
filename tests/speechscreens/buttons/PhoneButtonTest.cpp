/*
 * Drives a phone button with taps, stepped clock time and events raised directly on the speech
 * plug-in, and checks which callbacks a game hears and in what order. The fixture wires the button
 * by hand, and its callbacks append to one shared list, `notes`, which tests clear between phases
 * so that an expectation covers one step. Whether a call rings is drawn at random, so a test seeds
 * the engine's generator right before the tap that makes the draw.
 */
#include "speechscreens/buttons/PhoneButton.h"

#include "tests/speechscreens/buttons/ButtonFixture.h"

#include "foundation/ui/UiBuild.h"

#include "engine/math/Random.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace buttons_testing {
namespace {

using State = PhoneButton::State;

// The first seed whose first draw of 0 to 99 rings (below 50) or does not.
int SeedThatRings(bool rings) {
    // The search has no upper bound because both outcomes come up within a few seeds. The test
    // draw uses up a number, so callers must pass the returned seed to InitState again.
    for (int seed = 0;; ++seed) {
        engine::Random::InitState(seed);
        if ((engine::Random::Range(0, 100) < 50) == rings) return seed;
    }
}

class PhoneButtonTest : public ButtonFixture {
protected:
    PhoneButtonTest() {
        engine::GameObject* object = QuorUI::MakeButton("Phone", canvas, {200.0f, 200.0f})->gameObject();
        // The object stays inactive until its fields and callbacks are filled in, so whatever the
        // button does on activation finds them set.
        object->SetActive(false);
        phone = object->AddComponent<PhoneButton>();
        phone->_micImage = QuorUI::MakeWith<engine::Image>("Picture", object->transform(), {150.0f, 150.0f});
        // Both images lie over the button and must not take the touch that Tap puts on its centre.
        phone->_micImage->raycastTarget(false);
        phone->_status = QuorUI::MakeWith<engine::Image>("Status", object->transform(), {20.0f, 20.0f});
        phone->_status->raycastTarget(false);
        phone->_audioSource = object->AddComponent<engine::AudioSource>();
        phone->_ringClip = Tone("ring", 1.0f);
        phone->_pickupClip = Tone("pickup", 0.5f);
        phone->_dropoffClip = Tone("dropoff", 0.5f);
        for (int i = 0; i < 3; ++i) phone->_stateSprites.push_back(Picture());
        phone->OnStartCall = [this] { notes.push_back("start call"); };
        phone->OnReceivedCall = [this](bool rang) { notes.push_back(rang ? "received after ringing" : "received"); };
        phone->OnEndCall = [this] { notes.push_back("end call"); };
        phone->OnStopRecord = [this] { notes.push_back("stop record"); };
        phone->OnStartRecord = [this] { notes.push_back("start record"); };
        phone->OnNetworkError = [this](std::string error) { notes.push_back("error " + error); };
        object->SetActive(true);
        StepFrames(1);
    }

    // Answered at once, without ringing.
    void Call() {
        // Nothing may draw from the generator between this line and the tap. The assertion below
        // leaves only this helper, not the calling test.
        engine::Random::InitState(SeedThatRings(false));
        Tap(*phone->gameObject());
        ASSERT_EQ(phone->buttonState(), State::Received);
        notes.clear();
    }
    std::string Playing() const {
        // A source keeps its clip after it ends, so a silent one is reported as an empty name.
        return phone->_audioSource->isPlaying() ? phone->_audioSource->clip()->name() : std::string();
    }

    PhoneButton* phone = nullptr;
    std::vector<std::string> notes;
};

TEST_F(PhoneButtonTest, ACallRingsForTwoSecondsOrIsAnsweredAtOnce) {
    EXPECT_EQ(phone->_micImage->sprite(), phone->_stateSprites[0]);
    EXPECT_TRUE(phone->skipFeedback);
    engine::Random::InitState(SeedThatRings(true));
    Tap(*phone->gameObject());
    EXPECT_EQ(notes, std::vector<std::string>{"start call"});
    EXPECT_EQ(phone->buttonState(), State::Calling);
    EXPECT_EQ(phone->_micImage->sprite(), phone->_stateSprites[1]);
    EXPECT_FALSE(phone->micButton->enabled());
    EXPECT_EQ(Playing(), "ring");
    EXPECT_TRUE(phone->_audioSource->loop());
    // The button is disabled while calling, so this tap neither hangs up nor starts a second call.
    // Its frames also count towards the ringing: with 1.8 s and 0.2 s more, the 2 s are passed.
    Tap(*phone->gameObject());
    Seconds(1.8f);
    EXPECT_EQ(phone->buttonState(), State::Calling);
    Seconds(0.2f);
    EXPECT_EQ(notes, (std::vector<std::string>{"start call", "received after ringing"}));
    EXPECT_EQ(phone->buttonState(), State::Received);
    EXPECT_TRUE(phone->IsOnCall());
    EXPECT_TRUE(phone->micButton->enabled());
    EXPECT_EQ(Playing(), "pickup");

    // Hanging up.
    notes.clear();
    // The stop is reported even though nothing was recorded on this call.
    Tap(*phone->gameObject());
    EXPECT_EQ(notes, (std::vector<std::string>{"stop record", "end call"}));
    EXPECT_EQ(phone->buttonState(), State::Idle);
    EXPECT_EQ(Playing(), "dropoff");

    notes.clear();
    engine::Random::InitState(SeedThatRings(false));
    Tap(*phone->gameObject());
    // Without ringing there is no "start call" note, only the answer.
    EXPECT_EQ(notes, std::vector<std::string>{"received"});
    EXPECT_EQ(phone->buttonState(), State::Received);
}

TEST_F(PhoneButtonTest, TheChildIsHeardOnlyOnTheCallAndHangingUpStopsTheRecordingFirst) {
    // Outside a call the request to listen is ignored.
    phone->StartListen();
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(plugin->IsRecording());

    Call();
    phone->StartListen();
    EXPECT_EQ(notes, std::vector<std::string>{"start record"});
    EXPECT_TRUE(plugin->IsRecording());
    EXPECT_TRUE(phone->isVoiceDetectMode);
    EXPECT_EQ(phone->_status->color(), (engine::Color{1, 0, 0, 1}));
    // No reference texts are set, so the child may say anything.
    EXPECT_TRUE(plugin->_referenceList.empty());

    notes.clear();
    Tap(*phone->gameObject());
    EXPECT_EQ(notes, (std::vector<std::string>{"stop record", "end call"}));
    EXPECT_FALSE(plugin->IsRecording());
    EXPECT_EQ(phone->_status->color(), (engine::Color{0, 1, 0, 1}));
}

TEST_F(PhoneButtonTest, EachUtteranceReplacesTheLastAndEmptyOnesAndErrorsLeaveTheCallOn) {
    Call();
    phone->StartListen();
    notes.clear();
    // An utterance without a clip is dropped: no stop is reported and no recording is kept.
    plugin->EndTalkigEvent.Invoke(nullptr);
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(phone->LastestAudioRecord);

    auto first = Tone("first", 0.5f);
    plugin->EndTalkigEvent.Invoke(first);
    EXPECT_EQ(notes, std::vector<std::string>{"stop record"});
    ASSERT_TRUE(phone->LastestAudioRecord);
    // The button keeps a copy under its own name, with the same 500 samples (0.5 s at 1 kHz).
    EXPECT_NE(phone->LastestAudioRecord, first);
    EXPECT_EQ(phone->LastestAudioRecord->name(), "record");
    EXPECT_EQ(phone->LastestAudioRecord->samples(), first->samples());
    // Only a weak pointer can show that the button lets go of the old copy; a shared one would
    // keep it alive.
    std::weak_ptr<engine::AudioClip> kept = phone->LastestAudioRecord;

    plugin->EndTalkigEvent.Invoke(Tone("second", 0.25f));
    EXPECT_TRUE(kept.expired());
    EXPECT_EQ(phone->LastestAudioRecord->samples(), 250);

    notes.clear();
    plugin->NetworkRequestFailedEvent.Invoke("broken", 1);
    EXPECT_EQ(notes, std::vector<std::string>{"error broken"});
    EXPECT_EQ(phone->buttonState(), State::Received);
}

TEST_F(PhoneButtonTest, NoTalkWithinFifteenSecondsOfWaitingTimesOut) {
    int timeouts = 0;
    phone->OnTimeout = [&] { ++timeouts; };
    phone->StartWaiting();
    Seconds(14.9f);
    // Talk at 14.9 s ends the wait, so nothing fires at 15.9 s. The wait started afterwards runs
    // its full time.
    plugin->BeginTalkigEvent.Invoke();
    Seconds(1.0f);
    EXPECT_EQ(timeouts, 0);
    phone->StartWaiting();
    Seconds(15.1f);
    EXPECT_EQ(timeouts, 1);
}

// Each listening turn of a call waits for the child; a recording stopped before the waiting time
// (the child talked, or the call went on without listening) does not time out.
TEST_F(PhoneButtonTest, AListeningTurnTimesOutUnlessTheRecordingStops) {
    int timeouts = 0;
    phone->OnTimeout = [&] { ++timeouts; };
    Call();
    phone->StartListen();
    Seconds(14.9f);
    EXPECT_EQ(timeouts, 0);
    Seconds(0.2f);
    EXPECT_EQ(timeouts, 1);
    // Stopped at 10 s, this turn stays quiet at 20 s, well past the 15 s limit.
    phone->StartListen();
    Seconds(10.0f);
    phone->StopRecord();
    Seconds(10.0f);
    EXPECT_EQ(timeouts, 1);
}

} // namespace
} // namespace buttons_testing
