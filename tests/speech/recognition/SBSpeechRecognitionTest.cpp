/*
 * Pushes samples into the microphone, lets the plug-in turn a recording into an HTTP request, and
 * checks what its events then report. The settings are written in the fixture's constructor,
 * before a test body first fetches the plug-in. Success and failure handlers both append the
 * request's number to one list, so a test can step frames until enough answers are in, whatever
 * their outcome. The reply queue is shared by the test, which fills it, and the server's handler,
 * which empties it.
 */
#include "speech/recognition/SBSpeechRecognition.h"

#include "tests/speech/SpeechFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <set>

namespace TarnDevelopment::Plugins::SBSpeechRecognition {
namespace {

using testing_support::RecordedRequest;
using testing_support::Reply;

// One test searches the log for this key and the token below, so neither value may be a string
// that ordinary log text could contain.
constexpr const char* kAppKey = "sb-app-key-4f1e";
constexpr const char* kUserToken = "q3x8z1";
// The second result has no word_breakdown, so parsing this answer also covers a result where that
// field is absent.
constexpr const char* kVerified =
    R"({"user_id":"u1","results":[{"category":"cat","hypothesis_score":0.8,"word_breakdown":)"
    R"([{"word":"cat","target_transcription":"k ae t","quality_score":76.5,)"
    R"("phone_breakdown":[{"phone":"k","quality_score":90}]}]},{"category":"dog","hypothesis_score":0.1}],)"
    R"("language_code":"en","result_id":"r1","time":"0.4"})";

// The second plug-in in a scene; the vendor's "/v1/" root is a loopback
// server that answers verifications from a queue of replies.
class SBSpeechRecognitionTest : public speech_testing::SpeechFixture {
protected:
    SBSpeechRecognitionTest() {
        Setting("sb_speech_base", server.BaseUrl() + "/v1/");
        Setting("sb_speech_app_key", kAppKey);
        Setting("sb_speech_user_token", kUserToken);
        server.On("POST", "/v1/speech/verification", [this](const RecordedRequest&) {
            // The lock keeps reading the front reply and removing it together, so two requests
            // handled at once cannot get the same one. An empty queue is not an error: the request
            // is then answered with kVerified.
            std::lock_guard lock(mutex);
            Reply reply = replies.empty() ? Reply(200, kVerified) : replies.front();
            if (!replies.empty()) replies.pop_front();
            return reply;
        });
    }

    // Fetches the plug-in on first use and adds the handlers once; adding them on each call would
    // record an answer several times. The pointer is never reset, so a test that destroys the
    // plug-in must not call this again afterwards.
    SBSpeechRecognition& Plugin() {
        if (!plugin) {
            plugin = SBSpeechRecognition::Instance();
            plugin->VerificationSuccessEvent.Add([this](VerificationResponse result, std::int64_t index) {
                verified.push_back(result);
                answered.push_back(index);
            });
            plugin->NetworkRequestFailedEvent.Add([this](std::string error, std::int64_t index) {
                failures.push_back(error);
                answered.push_back(index);
            });
        }
        return *plugin;
    }

    // Records without voice detection, so the stop is what ends the clip and sends it. The samples
    // are pushed first so that the stepped frames have something to hear. Returns without waiting
    // for the answer.
    void Record(int frames) {
        Push(frames, 0.3f);
        Plugin().StartRecord(false);
        StepFrames(frames);
        Plugin().StopRecord();
    }

    std::mutex mutex;
    std::deque<Reply> replies;
    SBSpeechRecognition* plugin = nullptr;
    std::vector<VerificationResponse> verified;
    std::vector<std::string> failures;
    // Request numbers in the order their events arrived, successes and failures mixed. A request
    // that raises no event leaves no entry.
    std::vector<std::int64_t> answered;
};

TEST_F(SBSpeechRecognitionTest, ARecordingIsVerifiedAgainstEveryReferenceTextWithTheTokenAndTheKey) {
    // Capturing starts before the plug-in is fetched, so whatever it logs while starting up is
    // searched too.
    testing_support::LogCapture log;
    Plugin().SetReferenceTexts({"cat", "dog"});
    Record(20);
    // Waiting here keeps the two recordings apart: the first request is surely the one with 20
    // frames, and the numbers arrive as 0, then 1.
    ASSERT_TRUE(AwaitFrames([&] { return answered.size() == 1; }));
    Record(10);
    ASSERT_TRUE(AwaitFrames([&] { return answered.size() == 2; }));

    const RecordedRequest request = server.Requests().at(0);
    EXPECT_EQ(request.Header("x-app-key"), kAppKey);
    // One token part, one category part per reference text in the order given, and the file: 1 + 2
    // + 1 = 4.
    ASSERT_EQ(request.parts.size(), 4u);
    EXPECT_EQ(request.parts[0].name, "user_token");
    EXPECT_EQ(request.parts[0].content, kUserToken);
    EXPECT_EQ(request.parts[1].name, "category");
    EXPECT_EQ(request.parts[1].content, "cat");
    EXPECT_EQ(request.parts[2].name, "category");
    EXPECT_EQ(request.parts[2].content, "dog");
    EXPECT_EQ(request.parts[3].name, "file");
    EXPECT_EQ(request.parts[3].fileName, "file.dat");
    EXPECT_EQ(request.parts[3].contentType, "application/octet-stream");
    // A 44-byte WAV header and two bytes per sample: 20 frames of 250 samples make 44 + 10000 =
    // 10044 bytes.
    EXPECT_EQ(request.parts[3].content.size(), 44u + 20 * speech_testing::kSamplesPerFrame * 2);
    EXPECT_EQ(request.parts[3].content.substr(0, 4), "RIFF");

    // Numbers count from 0.
    EXPECT_EQ(answered, (std::vector<std::int64_t>{0, 1}));
    ASSERT_EQ(verified.size(), 2u);
    ASSERT_EQ(verified[0].results.size(), 2u);
    EXPECT_EQ(verified[0].results[0].category, "cat");
    EXPECT_EQ(verified[0].results[0].word_breakdown.at(0).phone_breakdown.at(0).phone, "k");
    EXPECT_DOUBLE_EQ(verified[0].results[0].word_breakdown[0].quality_score, 76.5);
    EXPECT_EQ(verified[0].results[1].category, "dog");
    EXPECT_EQ(verified[0].result_id, "r1");
    // Neither the key nor the token reaches the log.
    EXPECT_TRUE(log.Contains("response:"));
    // The check for "response:" gives this loop its meaning, since with no captured entries it
    // would pass without comparing anything.
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find(kAppKey), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find(kUserToken), std::string::npos) << entry.message;
    }
}

TEST_F(SBSpeechRecognitionTest, AnEmptyAnswerIsDroppedAndOneWithoutResultsFails) {
    // The second answer waits, so the first (empty) one is handled before it.
    replies = {Reply(200, ""), Reply(500, R"({"message":"server error"})").WithDelay(std::chrono::milliseconds(200)),
               Reply(200, R"({"message":"busy"})"), Reply(200, R"({"results":"not a list"})")};
    Plugin().SetReferenceTexts({"cat"});
    // One at a time, so that the replies go to the requests in order.
    for (std::size_t i = 0; i < 4; ++i) {
        Record(5);
        // Waits on the server's request count, not on `answered`, because the empty first answer
        // raises no event and a wait for it would run out.
        ASSERT_TRUE(AwaitFrames([&] { return server.RequestCount() == i + 1; }));
    }
    // Three of the four requests raise an event. The delayed 500 may come in after answers 2 and
    // 3, hence the comparison as a set.
    ASSERT_TRUE(AwaitFrames([&] { return answered.size() == 3; }));
    // The first answer raised nothing; a failure carries the transport's error text.
    EXPECT_EQ(std::set<std::int64_t>(answered.begin(), answered.end()), (std::set<std::int64_t>{1, 2, 3}));
    EXPECT_TRUE(verified.empty());
    ASSERT_EQ(failures.size(), 3u);
    // The two 200 replies had no transport error, so their failures carry an empty text; the one
    // for the 500 does not.
    EXPECT_EQ(std::count(failures.begin(), failures.end(), ""), 2);
}

TEST_F(SBSpeechRecognitionTest, ATalkIsSentWhenItEndsAndTheStopSendsNothingMore) {
    std::vector<SBSpeechRecognition::Clip> talks;
    Plugin().EndTalkigEvent.Add([&](SBSpeechRecognition::Clip clip) { talks.push_back(clip); });
    Plugin().SetReferenceTexts({"cat"});
    Push(10, 0.0f);
    Push(19, 0.5f);
    Plugin().StartRecord(true);
    // No stop is needed for the answer. With the 64-frame detection window, 10 silent and 19
    // voiced frames put the end of the talk near frame 93, well within the limit of 300.
    ASSERT_TRUE(AwaitFrames([&] { return answered.size() == 1; }, 300));
    EXPECT_EQ(talks.size(), 1u);
    Plugin().StopRecord();
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(SBSpeechRecognitionTest, DestroyingThePluginEndsTheMicrophone) {
    Plugin().StartMicrophone();
    EXPECT_TRUE(engine::Microphone::IsRecording(""));
    engine::Object::Destroy(Plugin().gameObject());
    // The microphone is checked one frame later, so the test does not demand that Destroy takes
    // effect at once.
    StepFrames(1);
    EXPECT_FALSE(engine::Microphone::IsRecording(""));
}

} // namespace
} // namespace TarnDevelopment::Plugins::SBSpeechRecognition
