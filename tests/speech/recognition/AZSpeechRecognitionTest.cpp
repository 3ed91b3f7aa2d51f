#include "speech/recognition/AZSpeechRecognition.h"
#include "speech/recognition/MediaManager.h"

#include "tests/speech/SpeechFixture.h"

#include "backend/startup/GameConfig.h"
#include "foundation/utility/Converters.h"

#include "engine/core/GameObject.h"
#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {
namespace {

using testing_support::RecordedRequest;
using testing_support::Reply;

constexpr const char* kAssessed =
    R"({"RecognitionStatus":"Success","DisplayText":"Cat.","NBest":[{"Display":"Cat.","AccuracyScore":80,)"
    R"("Words":[{"Word":"cat","AccuracyScore":80}]}]})";
constexpr const char* kRecognised = R"({"RecognitionStatus":"Success","DisplayText":"Dog."})";

// The plug-in in a scene, answered by a loopback server: an assessment for a
// request with the assessment header, a recognition otherwise.
class AZSpeechRecognitionTest : public speech_testing::SpeechFixture {
protected:
    AZSpeechRecognitionTest() {
        server.On("POST", "/testregion/stt", [](const RecordedRequest& request) {
            Reply reply(200, request.Header("Pronunciation-Assessment") ? kAssessed : kRecognised);
            reply.contentType = "application/json";
            return reply;
        });
    }

    AZSpeechRecognition& Plugin() {
        if (!plugin) {
            plugin = AZSpeechRecognition::Instance();
            plugin->VerificationSuccessEvent.Add(
                [this](VerificationResponse result, std::int64_t) { verified.push_back(result); });
            plugin->RecognitionSuccessEvent.Add([this](std::string text, std::int64_t) { recognised.push_back(text); });
            plugin->NetworkRequestFailedEvent.Add([this](std::string, std::int64_t) { ++failed; });
        }
        return *plugin;
    }

    // One recording without voice detection of `frames` frames of voice.
    void Record(int frames) {
        Push(frames, 0.3f);
        Plugin().StartRecord(false);
        StepFrames(frames);
        Plugin().StopRecord();
    }

    std::string AssessedText(std::size_t request) const {
        auto header = SpeechRequests().at(request).Header("Pronunciation-Assessment");
        if (!header) return "";
        auto json = engine::JsonUtility::Parse(Converters::DecodeBase64(*header).value_or(""));
        return json ? json->value("ReferenceText", "") : "?";
    }

    std::size_t Answers() const { return verified.size() + recognised.size() + static_cast<std::size_t>(failed); }

    AZSpeechRecognition* plugin = nullptr;
    std::vector<VerificationResponse> verified;
    std::vector<std::string> recognised;
    int failed = 0;
};

TEST_F(AZSpeechRecognitionTest, TheFirstReferenceTextIsAssessedAndNoneMeansRecognition) {
    Plugin().SetReferenceTexts({"cat", "dog"});
    Record(20);
    ASSERT_TRUE(AwaitFrames([&] { return Answers() == 1; }));
    Plugin().SetReferenceTexts({});
    Record(20);
    ASSERT_TRUE(AwaitFrames([&] { return Answers() == 2; }));
    ASSERT_EQ(SpeechRequests().size(), 2u);
    EXPECT_EQ(AssessedText(0), "cat");
    EXPECT_EQ(AssessedText(1), "");
    ASSERT_EQ(verified.size(), 1u);
    EXPECT_EQ(verified[0].results.at(0).category, "Cat.");
    EXPECT_EQ(recognised, (std::vector<std::string>{"Dog."}));
    // The WAV of the recording: 20 frames of 250 samples.
    EXPECT_EQ(SpeechRequests()[0].body.size(), 44u + 20 * speech_testing::kSamplesPerFrame * 2);
}

TEST_F(AZSpeechRecognitionTest, EverySubscriberHearsEveryResult) {
    int other = 0;
    Plugin().VerificationSuccessEvent.Add([&](VerificationResponse, std::int64_t) { ++other; });
    Plugin().SetReferenceTexts({"cat"});
    Record(10);
    ASSERT_TRUE(AwaitFrames([&] { return Answers() == 1; }));
    EXPECT_EQ(verified.size(), 1u);
    EXPECT_EQ(other, 1);
}

TEST_F(AZSpeechRecognitionTest, WithVoiceDetectionEachTalkIsSentAndTheStopSendsNothingMore) {
    std::vector<IMediaManager::Clip> talks;
    std::vector<IMediaManager::Clip> finished;
    Plugin().EndTalkigEvent.Add([&](IMediaManager::Clip clip) { talks.push_back(clip); });
    Plugin().FinishedRecordEvent.Add([&](IMediaManager::Clip clip) { finished.push_back(clip); });
    // Two talks of half a second, each followed by enough silence to end it.
    Push(10, 0.0f);
    Push(32, 0.5f);
    Push(200, 0.0f);
    Push(32, 0.5f);
    Plugin().StartRecord(true);
    ASSERT_TRUE(AwaitFrames([&] { return talks.size() == 2 && Answers() == 2; }, 1000));
    EXPECT_EQ(SpeechRequests().size(), 2u);
    EXPECT_EQ(recognised.size(), 2u);
    Plugin().StopRecord();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], talks[1]);
    AwaitFrames([] { return false; }, 30);
    EXPECT_EQ(SpeechRequests().size(), 2u);
}

// The recordings carry the access token that the product's server gave the signed-in child,
// never a key of the service (none is in the build or in the remote configuration's use); the
// token is used while more than half a minute of it is left, and renewed after.
TEST_F(AZSpeechRecognitionTest, RecordingsCarryTheChildsTokenRenewedBeforeItEnds) {
    GameConfig::Instance()->configData.azure = AzureServices{"fedcba9876543210fedcba9876543210"};
    EXPECT_EQ(Plugin()._region, "testregion");
    const std::vector<std::pair<double, std::string>> recordings = {
        {0.0, "Bearer token-1"}, {9.49, "Bearer token-1"}, {9.51, "Bearer token-2"}, {12.0, "Bearer token-2"}};
    for (std::size_t i = 0; i < recordings.size(); ++i) {
        AtMinutes(recordings[i].first);
        Record(10);
        ASSERT_TRUE(AwaitFrames([&] { return Answers() == i + 1; })) << i;
    }
    EXPECT_EQ(recognised.size(), recordings.size());
    EXPECT_EQ(TokenRequests(), 2u);
    const auto sent = SpeechRequests();
    ASSERT_EQ(sent.size(), recordings.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].Header("Authorization"), recordings[i].second) << i;
        EXPECT_FALSE(sent[i].Header("Ocp-Apim-Subscription-Key")) << i;
    }
    for (const RecordedRequest& request : server.Requests()) {
        if (request.path != "/api/speech/token") continue;
        EXPECT_EQ(request.Header("Authorization"), "child-tok");
    }
}

// A token the service refuses is not used again: the next recording asks for a new one.
TEST_F(AZSpeechRecognitionTest, ATokenTheServiceRefusesIsRenewed) {
    server.On("POST", "/testregion/refused/stt", Reply(401, "token ended"));
    Setting("speech_stt_base", server.BaseUrl() + "/{region}/refused/stt");
    Record(10);
    ASSERT_TRUE(AwaitFrames([&] { return failed == 1; }));
    Setting("speech_stt_base", server.BaseUrl() + "/{region}/stt");
    Record(10);
    ASSERT_TRUE(AwaitFrames([&] { return recognised.size() == 1; }));
    EXPECT_EQ(TokenRequests(), 2u);
    EXPECT_EQ(SpeechRequests().back().Header("Authorization"), "Bearer token-2");
}

// Without a token (the server refuses the child, or is not there) a recording fails as a
// request does, and sends nothing to the service.
TEST_F(AZSpeechRecognitionTest, ARecordingWithoutATokenFails) {
    std::vector<std::string> errors;
    Plugin().NetworkRequestFailedEvent.Add([&](std::string error, std::int64_t) { errors.push_back(error); });
    tokenReply = Reply(401, "token invalid");
    Record(10);
    ASSERT_TRUE(AwaitFrames([&] { return failed == 1; }));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no speech token"), std::string::npos) << errors[0];
    EXPECT_TRUE(SpeechRequests().empty());

    // A later recording asks again, and is sent once the server gives a token.
    tokenReply.reset();
    Record(10);
    ASSERT_TRUE(AwaitFrames([&] { return recognised.size() == 1; }));
    EXPECT_EQ(TokenRequests(), 2u);
}

TEST_F(AZSpeechRecognitionTest, DestroyingThePluginEndsTheMicrophone) {
    Plugin().StartMicrophone();
    EXPECT_TRUE(engine::Microphone::IsRecording(""));
    engine::Object::Destroy(Plugin().gameObject());
    StepFrames(1);
    EXPECT_FALSE(engine::Microphone::IsRecording(""));
}

TEST_F(AZSpeechRecognitionTest, OnlyTheSharedInstanceStepsItsServices) {
    Plugin();
    auto* second = engine::GameObject::Create("Second")->AddComponent<AZSpeechRecognition>();
    std::vector<IMediaManager::Clip> clips;
    second->FinishedRecordEvent.Add([&](IMediaManager::Clip clip) { clips.push_back(clip); });
    Push(10, 0.3f);
    second->StartRecord(false);
    StepFrames(10);
    second->StopRecord();
    // Never stepped, its recorder took no samples, and nothing was sent.
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_FALSE(clips[0]);
    EXPECT_EQ(SpeechRequests().size(), 0u);
}

TEST_F(AZSpeechRecognitionTest, TheLocatorNamesATypeItDoesNotHold) {
    struct Unregistered : IService {};
    try {
        Plugin().ServiceLocator()->Get<Unregistered>();
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_TRUE(std::string(error.what()).ends_with(" not implemented!")) << error.what();
        EXPECT_NE(std::string(error.what()).find("Unregistered"), std::string::npos) << error.what();
    }
}

TEST_F(AZSpeechRecognitionTest, WithoutAMicrophoneARecordingRaisesNothing) {
    engine::Microphone::deviceAvailable(false);
    int started = 0;
    Plugin().StartedRecordEvent.Add([&] { ++started; });
    Plugin().FinishedRecordEvent.Add([&](IMediaManager::Clip) { ++started; });
    Plugin().StartRecord(false);
    StepFrames(5);
    Plugin().StopRecord();
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(Plugin().IsRecording());
    EXPECT_EQ(SpeechRequests().size(), 0u);
}

} // namespace
} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
