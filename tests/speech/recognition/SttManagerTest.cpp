/*
 * Checks SttManager at three levels. Scoring and volume boosting are called directly on hand-built
 * values. The facade tests record through the scene's plug-in, get an answer from a loopback
 * server, and note which hooks fired and on which frame the result came. The saving tests skip
 * recording and network: they write the clip and the response straight into the manager, call
 * SaveSound, and read back the file names under the data path, where word and score are part of
 * the name.
 */
#include "speech/recognition/SttManager.h"

#include "tests/speech/SpeechFixture.h"
#include "tests/support/LogCapture.h"

#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/PlayerDataManager.h"

#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AudioSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse;
using TarnDevelopment::Plugins::AZSpeechRecognition::WordResult;

// The score of 73.4 comes back as 0.734 from GetPercentVerification in the facade test.
constexpr const char* kAssessed =
    R"({"RecognitionStatus":"Success","DisplayText":"Apple.","NBest":[{"Display":"Apple.","AccuracyScore":73.4,)"
    R"("Words":[{"Word":"apple","AccuracyScore":73.4}]}]})";
// A successful recognition without an NBest list, so there is nothing to score and the manager
// reports a failure.
constexpr const char* kRecognised = R"({"RecognitionStatus":"Success","DisplayText":"Apple."})";

// Sets the text and the first score of each candidate and leaves the other scores at 0 with no
// words. The order is kept, which matters because scoring picks the first match.
VerificationResponse Candidates(std::vector<std::pair<std::string, double>> candidates) {
    VerificationResponse response;
    for (auto& [text, score] : candidates) response.results.push_back(WordResult{text, score, 0, 0, 0, {}});
    return response;
}

// Case is ignored but punctuation counts: "APPLE." skips "apple" and takes the second candidate's
// 95, giving 0.95. "pear" matches nothing and falls back to the first candidate, 80 / 100 = 0.8. A
// missing response and one without results both give 0.
TEST(SttManagerScoreTest, TheFirstMatchingCandidateElseTheFirstElseZero) {
    const auto apple = Candidates({{"apple", 80}, {"Apple.", 95}});
    EXPECT_FLOAT_EQ(SttManager::GetPercentVerification("Apple", apple), 0.8f);
    EXPECT_FLOAT_EQ(SttManager::GetPercentVerification("APPLE.", apple), 0.95f);
    EXPECT_FLOAT_EQ(SttManager::GetPercentVerification("pear", apple), 0.8f);
    EXPECT_FLOAT_EQ(SttManager::GetPercentVerification("apple", std::nullopt), 0.0f);
    EXPECT_FLOAT_EQ(SttManager::GetPercentVerification("apple", VerificationResponse{}), 0.0f);
}

TEST(SttManagerBoosterTest, FiveTimesLouderOnOneChannelWithoutClipping) {
    auto clip = engine::AudioClip::Create("voice", 3, 1, 16000, false);
    clip->SetData(std::vector<float>{0.1f, -0.3f, 0.5f}, 0);
    auto boosted = SttManager::AudioClipVolumeBooster(*clip, 5.0f);
    ASSERT_TRUE(boosted);
    EXPECT_EQ(boosted->name(), "tempClip");
    EXPECT_EQ(boosted->channels(), 1);
    EXPECT_EQ(boosted->frequency(), 16000);
    std::vector<float> samples(3);
    boosted->GetData(samples, 0);
    EXPECT_FLOAT_EQ(samples[0], 0.5f);
    // Beyond the usual -1 to 1 range on purpose: -0.3 times 5 stays -1.5, where a clamp would have
    // made it -1.
    EXPECT_FLOAT_EQ(samples[1], -1.5f);
    EXPECT_FLOAT_EQ(samples[2], 2.5f);
}

// The facade over the scene's plug-in, answered by a loopback speech service.
class SttManagerTest : public speech_testing::SpeechFixture {
protected:
    SttManagerTest() {
        server.On("POST", "/testregion/stt", [this](const testing_support::RecordedRequest& request) {
            if (failing) return testing_support::Reply(500, "broken");
            // The reply depends on the request itself: one that carries the assessment header gets
            // a scored answer, one without it gets plain recognition.
            testing_support::Reply reply(200, request.Header("Pronunciation-Assessment") ? kAssessed : kRecognised);
            reply.contentType = "application/json";
            return reply;
        });
        stt = SttManager::Instance();
        // Each hook appends its own address to `moments`, so the list can be compared with an
        // expected sequence. The pointer is captured by value because the loop variable changes
        // with each pass.
        for (auto* hook : {&stt->OnBeforeStartRecord, &stt->OnAfterStartRecord, &stt->OnBeforeStopRecord,
                           &stt->OnAfterStopRecord, &stt->OnReturnFromServer})
            hook->Add([this, hook] { moments.push_back(hook); });
        stt->OnSpeechSuccess.Add([this](std::vector<WordResult> results) {
            successes.push_back(results);
            successFrame = engine::Time::frameCount();
        });
        stt->OnSpeechFail.Add([this](std::string error) { failures.push_back(error); });
        StepFrames(1);
    }

    // One second of voice, recorded and sent.
    void Record() {
        // 64 frames of 250 samples are 16000 samples, exactly 1 s at 16 kHz; the replay length and
        // the result's delay are both measured against this.
        Push(64, 0.1f);
        stt->StartRecord();
        StepFrames(64);
        stt->StopRecord();
    }

    SttManager* stt = nullptr;
    bool failing = false;
    std::vector<engine::Event<>*> moments;
    std::vector<std::vector<WordResult>> successes;
    std::vector<std::string> failures;
    int successFrame = 0;
};

TEST_F(SttManagerTest, TheResultComesOneRecordingLengthAfterTheAnswerAndReplaysFiveTimesLouder) {
    stt->SetReferenceTexts({"apple"});
    Record();
    int answerFrame = 0;
    // Record steps no frame after its stop, so this handler is in place before the frames that
    // wait for the answer. An answerFrame of 0 means no answer yet.
    stt->OnReturnFromServer.Add([&] { answerFrame = engine::Time::frameCount(); });
    ASSERT_TRUE(AwaitFrames([&] { return answerFrame > 0; }));
    // The answer is in, but the result is held back while the child's voice is replayed.
    EXPECT_TRUE(successes.empty());
    ASSERT_TRUE(stt->Player());
    EXPECT_TRUE(stt->Player()->isPlaying());
    EXPECT_EQ(stt->Player()->clip()->name(), "tempClip");
    ASSERT_TRUE(stt->CurrnetSound());
    EXPECT_FLOAT_EQ(stt->CurrnetSound()->length(), 1.0f);
    std::vector<float> raw(1), loud(1);
    stt->CurrnetSound()->GetData(raw, 0);
    stt->Player()->clip()->GetData(loud, 0);
    // CurrnetSound keeps the recording as heard, and the player gets a boosted copy: a pushed 0.1
    // is replayed as about 0.5.
    EXPECT_NEAR(loud[0], 5 * raw[0], 1e-5f);

    ASSERT_TRUE(AwaitFrames([&] { return !successes.empty(); }, 200));
    // The 1 s replay lasts 64 frames of 1/64 s; one frame either way is allowed for where in a
    // frame the wait starts and ends.
    EXPECT_NEAR(successFrame - answerFrame, 64, 1);
    ASSERT_EQ(successes[0].size(), 1u);
    EXPECT_FLOAT_EQ(stt->GetPercentVerification("apple"), 0.734f);
    const std::vector<engine::Event<>*> order{&stt->OnBeforeStartRecord, &stt->OnAfterStartRecord,
                                              &stt->OnBeforeStopRecord, &stt->OnAfterStopRecord,
                                              &stt->OnReturnFromServer};
    // Equality of the whole list also shows that no hook fired twice.
    EXPECT_EQ(moments, order);
    EXPECT_TRUE(failures.empty());

    // The next recording clears the last result.
    stt->StartRecord();
    // No frame is stepped in between, so StartRecord itself must drop the old response.
    EXPECT_FALSE(stt->ResponseData());
}

TEST_F(SttManagerTest, AnErrorOrAnAnswerWithoutAssessmentIsAFailure) {
    failing = true;
    stt->SetReferenceTexts({"apple"});
    Record();
    ASSERT_TRUE(AwaitFrames([&] { return failures.size() == 1; }));
    // Flipped only once the first failure has arrived, so the first request is certain to have met
    // the broken server.
    failing = false;
    // Without reference texts the request asks for no assessment, and the server answers 200 with
    // kRecognised. The transport succeeds, yet the outcome is still a failure.
    stt->SetReferenceTexts({});
    Record();
    ASSERT_TRUE(AwaitFrames([&] { return failures.size() == 2; }));
    EXPECT_TRUE(successes.empty());
    EXPECT_EQ(failures[1], "the answer holds no assessment");
}

// The best recording per word of the active lesson game.
class SttManagerSaveTest : public SttManagerTest {
protected:
    // The base constructor has already fetched stt. The child's id names the folder that Saved
    // reads, and the lambda reads `game` at each call, so a test can change or clear it after
    // construction.
    SttManagerSaveTest() {
        auto child = std::make_shared<ChildrenProfile>();
        child->_id = "child1";
        LocalDataPlayer::ChildrenProfile(child);
        PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::LEARNING_PATH;
        SttManager::ActiveLessonGame() = [this] { return game; };
        stt->currentSound = engine::AudioClip::Create("RecordedVoice", 1600, 1, 16000, false);
    }

    // Sets the response before SaveSound, which takes the word's score from there and not from an
    // argument.
    void Save(const std::string& word, double score) {
        stt->_responseData = Candidates({{word, score}});
        stt->SaveSound(word);
    }
    // The files of the unit's folder, by name.
    std::vector<std::string> Saved(const std::string& unit = "unit1") const {
        std::vector<std::string> names;
        std::error_code ignored;
        const auto folder = dataPath() / "Resources/Save/SoundRecord/child1" / unit;
        // The error code keeps a missing folder from throwing: the loop then has nothing to visit
        // and the result is empty, which is how a test sees that nothing was saved.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored))
            if (entry.is_regular_file()) names.push_back(std::filesystem::relative(entry.path(), folder).string());
        // Directory iteration has no defined order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    // These four values become the unit folder and the start of the file name, as in unit1 and
    // L1-A1-G1. An empty optional means that no lesson game is active.
    std::optional<SttManager::SoundRecordGame> game = SttManager::SoundRecordGame{"unit1", "L1", "A1", "G1"};
    testing_support::LogCapture logs;
};

// Scores are cut to whole numbers, not rounded: 73.9 counts as 73 and adds no second file, while
// 74 replaces the old one. The word is lowercased, so "Apple" and "apple" share a recording.
TEST_F(SttManagerSaveTest, TheBestScoreOfAWordStays) {
    Save("Apple", 73.4);
    EXPECT_EQ(stt->currentWord, "apple");
    EXPECT_EQ(stt->currentScore, 73);
    EXPECT_EQ(Saved(), std::vector<std::string>{"L1-A1-G1-apple-73.wav"});
    Save("apple", 73.9);
    EXPECT_EQ(Saved(), std::vector<std::string>{"L1-A1-G1-apple-73.wav"});
    Save("apple", 74);
    EXPECT_EQ(Saved(), std::vector<std::string>{"L1-A1-G1-apple-74.wav"});
    Save("apple", 0.5); // a score of 0 saves nothing
    EXPECT_EQ(stt->currentScore, 0);
    EXPECT_EQ(Saved(), std::vector<std::string>{"L1-A1-G1-apple-74.wav"});
}

// Looking for "cat" must not find the file of "cats": the 50 would then lose against the 90 and
// not be saved.
TEST_F(SttManagerSaveTest, AWordInsideAnotherKeepsItsOwnRecording) {
    Save("cats", 90);
    Save("cat", 50);
    EXPECT_EQ(Saved(), (std::vector<std::string>{"L1-A1-G1-cat-50.wav", "L1-A1-G1-cats-90.wav"}));
}

TEST_F(SttManagerSaveTest, OnlyTheLearningPathSavesAndALiveClassSaysSo) {
    PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::LIVE_CLASS;
    Save("apple", 80);
    EXPECT_TRUE(logs.Contains("LIVE_CLASS : no recorder method"));
    PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::PLAYGROUND;
    Save("apple", 80);
    // Restored so that the missing game is the only thing left that can prevent the save.
    PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::LEARNING_PATH;
    game.reset(); // a game opened from the home page
    Save("apple", 80);
    EXPECT_TRUE(Saved().empty());
}

TEST_F(SttManagerSaveTest, ServerIdsNeverLeaveTheFolder) {
    game = SttManager::SoundRecordGame{"../../up", "L/1", "..", "G1"};
    Save("a/b", 80);
    // Slashes and dots become underscores one for one: the six in "../../up" give "______up", and
    // ".." gives "__".
    EXPECT_EQ(Saved("______up"), std::vector<std::string>{"L_1-__-G1-a_b-80.wav"});
    // Taken literally, the unit id would climb from child1 past SoundRecord and end up in this
    // folder.
    EXPECT_FALSE(std::filesystem::exists(dataPath() / "Resources/Save/up"));
}

} // namespace
