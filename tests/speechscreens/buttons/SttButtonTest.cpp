#include "speechscreens/buttons/SpeakButtonTemplates.h"
#include "speechscreens/buttons/SttButton.h"
#include "speech/recognition/SttManager.h"

#include "tests/speechscreens/buttons/ButtonFixture.h"
#include "tests/support/LogCapture.h"

#include "backend/storage/DeviceConfig.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

namespace buttons_testing {
namespace {

using MicState = SttButton::MicState;

TEST(SttButtonDelayTest, TheRecordingLastsAtLeastASecond) {
    SttButton button;
    for (auto [given, kept] : {std::pair{0.5f, 1.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {3.0f, 3.0f}}) {
        button.Delay(given);
        EXPECT_EQ(button.Delay(), kept) << given;
    }
}

// The older button of the app's template over the recording facade; the device has had its
// countdowns unless a test says otherwise.
class SttButtonTest : public ButtonFixture {
protected:
    SttButtonTest() {
        DeviceConfig::Instance()->TutorialMicrophoneChild(2);
        SttManager::Instance();
        button = SpeakButtonTemplates::MakeSttButton("OldMic", canvas, {});
        button->OnSpeakStart.Add([this] { ++starts; });
        button->OnSpeakStop.Add([this] { ++stops; });
        button->OnSpeakFinished.Add([this](std::string word) { words.push_back(word); });
        button->OnSpeakFinisedArray.Add([this](std::vector<std::string> words) { arrays.push_back(words); });
        button->SetReferenceTexts({"apple"});
        StepFrames(1);
    }

    engine::GameObject& Mic() { return *button->gameObject(); }
    // A press, the second before the recording, and a recording stopped by a press after its block.
    void Record() {
        Push(200, 0.1f);
        Tap(Mic());
        Seconds(1.0f);
        ASSERT_EQ(button->MicButtonState(), MicState::Chat);
        Seconds(1.1f);
        Tap(Mic());
        ASSERT_TRUE(button->isWaiting());
    }
    bool AwaitWords(std::size_t count) {
        return AwaitFrames([&] { return words.size() >= count; });
    }

    SttButton* button = nullptr;
    int starts = 0;
    int stops = 0;
    std::vector<std::string> words;
    std::vector<std::vector<std::string>> arrays;
    testing_support::LogCapture log;
};

// Nothing cancels the second after a press, and presses wait out that second and the first
// second of the recording.
TEST_F(SttButtonTest, ThePressWaitsASecondAndPressesAreIgnoredMeanwhile) {
    Push(400, 0.1f);
    Tap(Mic());
    EXPECT_EQ(StartedSounds(), std::vector<std::string>{"SFX_ClickOk"});
    Seconds(0.5f);
    Tap(Mic());
    EXPECT_TRUE(StartedSounds().empty());
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(plugin->IsRecording());
    Seconds(0.5f);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(plugin->IsRecording());
    EXPECT_NEAR(button->_progressBar->transform()->localScale().x, 0.99f, 0.01f);
    Tap(Mic());
    EXPECT_EQ(stops, 0);
    Seconds(1.0f);
    Tap(Mic());
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(plugin->IsRecording());
    EXPECT_TRUE(button->isWaiting());
    EXPECT_TRUE(button->_waitingImage->gameObject()->activeSelf());
    EXPECT_EQ(StartedSounds(), std::vector<std::string>{"Select"});
    EXPECT_EQ(button->_progressBar->transform()->localScale().x, 0.0f);
}

// The word with the best pronunciation is the answer; of equal scores the first.
TEST_F(SttButtonTest, TheBestScoredWordIsTheAnswerAndTheFirstOfEqualScores) {
    SilentService();
    const std::vector<std::pair<std::vector<std::pair<std::string, double>>, std::string>> cases{
        {{{"Apple.", 70}, {"Table.", 70}}, "Apple."},
        {{{"Apple.", 60}, {"Table.", 80}}, "Table."},
    };
    for (const auto& [candidates, expected] : cases) {
        SCOPED_TRACE(expected);
        Record();
        plugin->VerificationSuccessEvent.Invoke(Candidates(candidates), 1);
        EXPECT_EQ(button->MicButtonState(), MicState::Speaking);
        EXPECT_FALSE(button->isWaiting());
        ASSERT_TRUE(AwaitWords(words.size() + 1));
        EXPECT_EQ(words.back(), expected);
        EXPECT_EQ(arrays.back(), std::vector<std::string>{expected});
        EXPECT_EQ(button->MicButtonState(), MicState::Normal);
    }
}

// A failure and a time-out end like an empty answer, and every end counts a countdown showing.
TEST_F(SttButtonTest, FailuresAndTimeoutsEndLikeAnEmptyAnswerAndEveryEndCounts) {
    DeviceConfig::Instance()->TutorialMicrophoneChild(0);
    failing = true;
    Record();
    ASSERT_TRUE(AwaitWords(1));
    EXPECT_EQ(words[0], "Empty_Array");
    EXPECT_EQ(arrays[0], std::vector<std::string>{"Empty_Array"});
    EXPECT_FALSE(button->isWaiting());
    EXPECT_EQ(DeviceConfig::Instance()->TutorialMicrophoneChild(), 1);

    SilentService();
    Record();
    Seconds(19.8f);
    EXPECT_EQ(words.size(), 1u);
    EXPECT_TRUE(button->isWaiting());
    Seconds(0.3f);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[1], "Empty_Array");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "++++SttButton Timeout"));
    EXPECT_FALSE(button->isWaiting());
    EXPECT_EQ(button->MicButtonState(), MicState::Normal);
    EXPECT_EQ(DeviceConfig::Instance()->TutorialMicrophoneChild(), 2);
}

// The wait for the answer ends when it comes: an answer at 19.8 s is told once, after its replay
// runs past the 20 s; one that comes after the time-out (at 20.1 s) is dropped, the time-out's
// empty answer being the only one.
TEST_F(SttButtonTest, AnAnswerBeforeTheTimeoutOutlastsItsReplayAndALaterOneIsDropped) {
    SilentService();
    for (const float answeredAt : {19.8f, 20.1f}) {
        SCOPED_TRACE(answeredAt);
        words.clear();
        Record();
        Seconds(answeredAt);
        plugin->VerificationSuccessEvent.Invoke(Candidates({{"apple", 90}}), 1);
        Seconds(4.0f);
        EXPECT_EQ(words, std::vector<std::string>{answeredAt < 20.0f ? "apple" : "Empty_Array"});
        EXPECT_FALSE(button->isWaiting());
        EXPECT_EQ(button->MicButtonState(), MicState::Normal);
    }
}

TEST_F(SttButtonTest, PrepareRecordCountsDownWhileTheDeviceStillShowsIt) {
    // Only the plug-in events of the test answer.
    SilentService();
    button->counterSprite = {Picture(), Picture()};
    for (int shown : {1, 2}) {
        SCOPED_TRACE(shown);
        DeviceConfig::Instance()->TutorialMicrophoneChild(shown);
        button->PrepareRecord();
        StepFrames(1);
        Seconds(1.0f);
        EXPECT_EQ(button->counterImg->gameObject()->activeSelf(), shown < 2);
        // Countdown (1 s hidden, 1.25 s and 1.5 s of pictures) and the second before recording.
        Seconds(shown < 2 ? 3.75f : 0.1f);
        EXPECT_EQ(button->MicButtonState(), MicState::Chat);
        EXPECT_EQ(starts, shown);
        EXPECT_FALSE(button->counterImg->gameObject()->activeSelf());
        EXPECT_TRUE(button->_micImage->gameObject()->activeSelf());
        button->StopRecord();
        plugin->NetworkRequestFailedEvent.Invoke("broken", 1);
        ASSERT_TRUE(AwaitWords(static_cast<std::size_t>(shown)));
    }
}

// A button that goes while recording stops the recording and tells nobody of its answer.
TEST_F(SttButtonTest, AButtonThatGoesWhileRecordingStopsItAndReportsNothing) {
    Push(200, 0.1f);
    Tap(Mic());
    Seconds(1.5f);
    ASSERT_TRUE(plugin->IsRecording());
    engine::Object::Destroy(button->gameObject());
    StepFrames(1);
    EXPECT_FALSE(plugin->IsRecording());
    ASSERT_TRUE(AwaitFrames([&] { return requests == 1; }));
    Seconds(2.0f);
    EXPECT_TRUE(words.empty());
    EXPECT_EQ(stops, 0);
}

TEST(SttButtonTextTest, SplitsComparesAndMarksTheWordsThatDiffer) {
    EXPECT_EQ(SttButton::SplitString("I like apples , pears. Yes!"),
              (std::vector<std::string>{"I", "like", "apples", "pears", "Yes", ""}));
    EXPECT_EQ(SttButton::SplitString("a  b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(SttButton::LevenshteinDistance("kitten", "sitting"), 3);
    EXPECT_EQ(SttButton::LevenshteinDistance("", "abc"), 3);
    EXPECT_EQ(SttButton::LevenshteinDistance("same", "same"), 0);
    EXPECT_DOUBLE_EQ(SttButton::CalculateSimilarity("apple", "apple"), 1.0);
    EXPECT_DOUBLE_EQ(SttButton::CalculateSimilarity("", "apple"), 0.0);
    EXPECT_DOUBLE_EQ(SttButton::CalculateSimilarity("apple", "apply"), 0.8);
    std::vector<std::string> heard{"Apple", "apply", "extra"};
    EXPECT_FLOAT_EQ(SttButton::Compare({"apple", "apple", ""}, heard), (1.0f + 0.8f) / 3.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Apple", "<color=#ff0000ff>apply</color>", "extra"}));
}

} // namespace
} // namespace buttons_testing
