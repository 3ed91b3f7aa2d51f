/*
 * Checks how a speak button sits between the speech plug-in and a game: who hears an event first,
 * when the button is subscribed, and what happens when it goes. The probe button and the game's
 * callbacks write to the same list, so the order of the notes is the order of the calls. Events
 * are mostly raised directly on the plug-in, which all buttons of a scene share; the last test
 * therefore uses three buttons to show that one leaving does not disturb the others.
 */
#include "speechscreens/buttons/SpeakButtonTemplates.h"
#include "speechscreens/buttons/SttButtonEvent.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "tests/speechscreens/buttons/ButtonFixture.h"
#include "tests/support/LogCapture.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/Object.h"
#include "engine/media/components/AudioSource.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace buttons_testing {
namespace {

// A speak button that notes its own handlers and presses.
class NotingButton : public SttButtonEvent {
public:
    // Public because the fixture's game callbacks write here too, next to the overrides below.
    std::vector<std::string> notes;

    void VerificationSuccess(VerificationResponse res) override {
        // Notes the number of candidates, so a result with one word reads "own 1".
        notes.push_back("own " + std::to_string(res.results.size()));
    }
    void RecognitionSuccess(std::string text) override { notes.push_back("own " + text); }
    void NetworkError(std::string error) override { notes.push_back("own " + error); }
    void OnMouseDown() override { notes.push_back("down"); }
    void OnMouseClick() override { notes.push_back("click"); }
};

class SttButtonEventTest : public ButtonFixture {
protected:
    SttButtonEventTest() {
        engine::GameObject* object = QuorUI::MakeButton("Noting", canvas, {200.0f, 200.0f})->gameObject();
        button = object->AddComponent<NotingButton>();
        // The three game callbacks leave the same note; only its place after an "own" note tells
        // which event it belongs to.
        button->OnVerificationSuccess = [this](VerificationResponse) { button->notes.push_back("game"); };
        button->OnRecognitionSuccess = [this](std::string) { button->notes.push_back("game"); };
        button->OnNetworkError = [this](std::string) { button->notes.push_back("game"); };
        StepFrames(1);
    }

    NotingButton* button = nullptr;
    testing_support::LogCapture log;
};

TEST_F(SttButtonEventTest, TheButtonsOwnHandlerRunsBeforeTheGamesCallback) {
    // With feedback skipped no playback comes between the two handlers, so both have run when
    // Invoke returns and no frame needs stepping.
    button->SkipFeedBack(true);
    plugin->VerificationSuccessEvent.Invoke(Candidates({{"apple", 90}}), 1);
    plugin->RecognitionSuccessEvent.Invoke("Apple.", 2);
    plugin->NetworkRequestFailedEvent.Invoke("broken", 3);
    EXPECT_EQ(button->notes, (std::vector<std::string>{"own 1", "game", "own Apple.", "game", "own broken", "game"}));
}

TEST_F(SttButtonEventTest, InitSubscribesOnceAndVerificationWithoutTextsKeepsTheTextsSetBefore) {
    // The button is already subscribed here and is part of this count, which is why StopListen
    // later brings it to one less.
    const std::size_t listeners = plugin->VerificationSuccessEvent.Count();
    button->Init(SttButtonEvent::Mode::Verification, std::vector<std::string>{"apple"});
    button->Init(SttButtonEvent::Mode::Verification, std::vector<std::string>{"table"});
    EXPECT_EQ(plugin->VerificationSuccessEvent.Count(), listeners);
    EXPECT_EQ(plugin->_referenceList, std::vector<std::string>{"table"});

    // Verification without texts logs an error and leaves "table" in place, while recognition
    // empties the list because it compares with nothing.
    button->Init(SttButtonEvent::Mode::Verification, std::nullopt);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "SttButtonMutiplle verification Mode need reference texts Array."));
    EXPECT_EQ(plugin->_referenceList, std::vector<std::string>{"table"});
    button->Init(SttButtonEvent::Mode::Recognition, std::nullopt);
    EXPECT_TRUE(plugin->_referenceList.empty());

    button->StopListen();
    EXPECT_EQ(plugin->VerificationSuccessEvent.Count(), listeners - 1);
    // After StopListen, Init subscribes again, so a button can be taken back into use.
    button->Init(SttButtonEvent::Mode::Recognition, std::nullopt);
    EXPECT_EQ(plugin->VerificationSuccessEvent.Count(), listeners);
}

TEST_F(SttButtonEventTest, APressReachesTheButtonOnlyWhileItTakesPresses) {
    Tap(*button->gameObject());
    EXPECT_EQ(button->notes, (std::vector<std::string>{"down", "click"}));
    button->notes.clear();
    // Neither the down nor the click handler runs while the button takes no presses.
    button->Interactable(false);
    Tap(*button->gameObject());
    EXPECT_TRUE(button->notes.empty());
}

TEST_F(SttButtonEventTest, ANullRecordingLeavesThePreparedCopy) {
    auto voice = Tone("voice", 0.5f);
    // The button puts a copy of the recording on its audio source, ready but not playing.
    plugin->FinishedRecordEvent.Invoke(voice);
    auto* player = button->GetComponent<engine::AudioSource>();
    ASSERT_NE(player, nullptr);
    const auto prepared = player->clip();
    ASSERT_TRUE(prepared);
    EXPECT_EQ(prepared->name(), "tempClip");
    EXPECT_FALSE(player->isPlaying());
    plugin->FinishedRecordEvent.Invoke(nullptr);
    // Compares the pointers: the earlier copy itself stays, not an equal one made anew.
    EXPECT_EQ(player->clip(), prepared);
}

// A button that goes while it records stops its recording, and no result of the plug-in
// reaches a game that has left; a button that stays still hears everything.
TEST_F(SttButtonEventTest, AButtonThatGoesWhileRecordingStopsItAndHearsNothingMore) {
    // Only the plug-in events of the test answer.
    SilentService();
    button->SkipFeedBack(true);
    SttButtonV2* leaving = SpeakButtonTemplates::MakeSttButtonV2("Leaving", canvas, {-400.0f, 0.0f});
    SttButtonV2* hidden = SpeakButtonTemplates::MakeSttButtonV2("Hidden", canvas, {400.0f, 0.0f});
    int leavingHeard = 0, hiddenHeard = 0;
    leaving->OnVerificationSuccess = [&](VerificationResponse) { ++leavingHeard; };
    leaving->OnNetworkError = [&](std::string) { ++leavingHeard; };
    hidden->OnVerificationSuccess = [&](VerificationResponse) { ++hiddenHeard; };
    for (SttButtonV2* b : {leaving, hidden}) {
        // Without a countdown the recording starts after its short lead, which the 0.6 s stepped
        // below cover.
        b->skipCountdown = true;
        b->SkipFeedBack(true);
    }
    StepFrames(1);
    // Taken after a frame, when the new buttons have subscribed, so the departure of one shows as
    // exactly one less.
    const std::size_t listeners = plugin->VerificationSuccessEvent.Count();

    leaving->StartRecord(false);
    Seconds(0.6f);
    ASSERT_TRUE(plugin->IsRecording());
    // The checks on a destroyed button come a frame later, whereas those on the hidden button
    // below follow SetActive directly.
    engine::Object::Destroy(leaving->gameObject());
    StepFrames(1);
    EXPECT_FALSE(plugin->IsRecording());
    EXPECT_EQ(plugin->VerificationSuccessEvent.Count(), listeners - 1);
    plugin->VerificationSuccessEvent.Invoke(Candidates({{"apple", 90}}), 1);
    plugin->NetworkRequestFailedEvent.Invoke("broken", 2);
    EXPECT_EQ(leavingHeard, 0);
    // The hidden button has not recorded yet and still hears the result: an idle button listens to
    // every answer of the plug-in, not just to its own.
    EXPECT_EQ(hiddenHeard, 1);
    EXPECT_EQ(button->notes, (std::vector<std::string>{"own 1", "game", "own broken", "game"}));

    // Hidden while recording: the recording ends and its answer is dropped; the next is heard.
    hidden->StartRecord(false);
    Seconds(0.6f);
    ASSERT_EQ(hidden->micState(), SttButtonV2::MicState::Listening);
    // The object still exists and stays subscribed. It drops one answer, the one owed to the
    // recording it broke off, so event 3 leaves the count at 1 and event 4 raises it to 2.
    hidden->gameObject()->SetActive(false);
    EXPECT_FALSE(plugin->IsRecording());
    EXPECT_EQ(hidden->micState(), SttButtonV2::MicState::Normal);
    plugin->VerificationSuccessEvent.Invoke(Candidates({{"apple", 90}}), 3);
    EXPECT_EQ(hiddenHeard, 1);
    plugin->VerificationSuccessEvent.Invoke(Candidates({{"apple", 90}}), 4);
    EXPECT_EQ(hiddenHeard, 2);
}

} // namespace
} // namespace buttons_testing
