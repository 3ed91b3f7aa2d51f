#include "speech/tts/SpeechManager.h"

#include "tests/speech/tts/SynthesisFixture.h"

#include "foundation/files/WavFile.h"

#include "engine/media/AudioClip.h"
#include "engine/media/components/AudioSource.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Clock.h"

#include <gtest/gtest.h>

namespace {

using speech_testing::SynthesisFixture;
using speech_testing::Wav;
using TTSConfig::VoiceName;

class SpeechManagerTest : public SynthesisFixture {
protected:
    // The client, after its first frame has fetched the first token.
    SpeechManager& Client() {
        if (!client) {
            client = engine::GameObject::Create("TTS")->AddComponent<SpeechManager>();
            client->OnSpeakComplete.Add([this] { ++completed; });
            client->OnSpeakStart.Add([this](std::shared_ptr<engine::AudioClip> clip) { started.push_back(clip); });
            StepFrames(1);
            EXPECT_TRUE(AwaitFrames([&] { return SpeechManager::isReady() || TokenRequests() > 0; }));
        }
        return *client;
    }

    SpeechManager* client = nullptr;
    int completed = 0;
    std::vector<std::shared_ptr<engine::AudioClip>> started;
};

TEST_F(SpeechManagerTest, TheTokenIsReusedAtFiveMinutesAndRenewedAtEleven) {
    Client();
    ASSERT_TRUE(AwaitFrames([] { return SpeechManager::isReady(); }));
    EXPECT_EQ(TokenRequests(), 1u);
    EXPECT_EQ(SpeechManager::accessToken(), "token-1");
    // The product's server gives the signed-in child the token; no key of the service travels.
    const testing_support::RecordedRequest issue = server.Requests().at(0);
    EXPECT_EQ(issue.path, "/api/speech/token");
    EXPECT_EQ(issue.Header("Authorization"), "child-tok");
    EXPECT_FALSE(issue.Header("Ocp-Apim-Subscription-Key"));

    std::vector<bool> released;
    AtMinutes(5);
    Client().Authentication([&](bool ok) { released.push_back(ok); });
    EXPECT_EQ(released, std::vector<bool>{true}); // at once, with the same token
    EXPECT_EQ(TokenRequests(), 1u);

    AtMinutes(11);
    Client().Authentication([&](bool ok) { released.push_back(ok); });
    EXPECT_EQ(released.size(), 1u); // waits for the new token
    ASSERT_TRUE(AwaitFrames([&] { return released.size() == 2; }));
    EXPECT_TRUE(released[1]);
    EXPECT_EQ(TokenRequests(), 2u);
    EXPECT_EQ(SpeechManager::accessToken(), "token-2");
}

// A token the server gives a shorter life is renewed half a minute before that life ends.
TEST_F(SpeechManagerTest, ATokenOfAShorterLifeIsRenewedBeforeItEnds) {
    tokenSeconds = 300;
    Client();
    ASSERT_TRUE(AwaitFrames([] { return SpeechManager::isReady(); }));
    int released = 0;
    AtMinutes(4.4);
    Client().Authentication([&](bool) { ++released; });
    EXPECT_EQ(released, 1);
    EXPECT_EQ(TokenRequests(), 1u);
    AtMinutes(4.6);
    Client().Authentication([&](bool) { ++released; });
    EXPECT_EQ(released, 1);
    ASSERT_TRUE(AwaitFrames([&] { return released == 2; }));
    EXPECT_EQ(SpeechManager::accessToken(), "token-2");
}

TEST_F(SpeechManagerTest, WaitingRequestsAreReleasedInOrderByTheFirstAnswer) {
    tokenDelay = std::chrono::milliseconds(100);
    Client();
    std::vector<int> order;
    Client().Authentication([&](bool) { order.push_back(1); });
    Client().Authentication([&](bool) { order.push_back(2); });
    ASSERT_TRUE(AwaitFrames([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

struct TokenFailure {
    const char* name;
    testing_support::Reply reply;
};
void PrintTo(const TokenFailure& failure, std::ostream* out) { *out << failure.name; }

class SpeechManagerTokenFailureTest : public SpeechManagerTest, public testing::WithParamInterface<TokenFailure> {};

TEST_P(SpeechManagerTokenFailureTest, CompletesTheWaitingSpeechAsFailed) {
    tokenReply = GetParam().reply;
    Client();
    std::vector<bool> released;
    Client().Authentication([&](bool ok) { released.push_back(ok); });
    ASSERT_TRUE(AwaitFrames([&] { return !released.empty(); }));
    EXPECT_EQ(released, std::vector<bool>{false});
    EXPECT_FALSE(SpeechManager::isReady());
    EXPECT_TRUE(SpeechManager::accessToken().empty()); // an error text is never taken as the token
    EXPECT_TRUE(Client().OnAuthentication.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, SpeechManagerTokenFailureTest,
                         testing::Values(TokenFailure{"Unauthorized", testing_support::Reply(401, "Access denied")},
                                         TokenFailure{"Dropped", testing_support::Reply(200, "x").Dropped()},
                                         TokenFailure{"Empty", testing_support::Reply(200, "")},
                                         TokenFailure{"NotJson", testing_support::Reply(200, "token-1")},
                                         TokenFailure{"NoLifetime", testing_support::Reply(200, R"({"token":"t"})")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpeechManagerTest, TheSynthesisRequestCarriesItsHeadersInOrderAndTheSsml) {
    Client();
    ASSERT_TRUE(AwaitFrames([] { return SpeechManager::isReady(); }));
    // One after the other, so that they arrive in this order.
    Client().SpeakWithRESTAPI("Tom & Jerry", VoiceName::enUSGuyNeural, 0);
    ASSERT_TRUE(AwaitFrames([&] { return SynthesisRequests().size() == 1; }));
    Client().SpeakWithRESTAPI("ni hao", VoiceName::zhCNXiaoxiaoNeural, -5);
    ASSERT_TRUE(AwaitFrames([&] { return SynthesisRequests().size() == 2; }));
    Client().SpeakWithRESTAPI("hi", static_cast<VoiceName>(0), 12);
    ASSERT_TRUE(AwaitFrames([&] { return SynthesisRequests().size() == 3; }));
    const auto requests = SynthesisRequests();

    std::vector<std::pair<std::string, std::string>> sent;
    for (const auto& header : Client().Speaking->requestHeaders()) sent.push_back(header);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Content-Type", "application/ssml+xml"},
        {"X-Microsoft-OutputFormat", "riff-24khz-16bit-mono-pcm"},
        {"Authorization", "Bearer token-1"},
        {"X-Search-AppId", "0123456789ABCDEF0123456789ABCDEF"},
        {"X-Search-ClientID", "FEDCBA9876543210FEDCBA9876543210"},
        {"User-Agent", "EngineTTSClient"}};
    EXPECT_EQ(sent, expected);

    const char* head = R"x(<speak version="1.0" xmlns="http://www.w3.org/2001/10/synthesis" xml:lang=")x";
    EXPECT_EQ(requests[0].body,
              std::string(head) +
                  R"x(en-US"><voice xml:lang="en-US" xml:gender="Female" name="Microsoft Server Speech )x"
                  R"x(Text to Speech Voice (en-US, GuyNeural)"><prosody pitch="0Hz">Tom &amp; Jerry)x"
                  R"x(</prosody></voice></speak>)x");
    EXPECT_NE(requests[1].body.find(R"x(xml:lang="zh-CN" xml:gender="Female" name="Microsoft Server Speech Text to )x"
                                    R"x(Speech Voice (zh-CN, XiaoxiaoNeural)"><prosody pitch="-5Hz">ni hao<)x"),
              std::string::npos);
    EXPECT_NE(
        requests[2].body.find(R"x(xml:lang="en-US"><voice xml:lang="en-US" xml:gender="Female" name="Microsoft )x"
                              R"x(Server Speech Text to Speech Voice (en-US, JessaNeural)"><prosody pitch="12Hz">)x"),
        std::string::npos);
    EXPECT_EQ(SpeechManager::ServiceVoiceName(static_cast<VoiceName>(35)), SpeechManager::ServiceVoiceName({}));
}

TEST(SpeechManagerDecodeTest, MonoAndStereoGiveTheFirstChannelAtTheFilesRate) {
    const std::vector<std::int16_t> mono{16384, -32768, 0};
    auto decoded = SpeechManager::DecodeAudio(Wav(1, 24000, mono));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->frequency, 24000);
    EXPECT_EQ(decoded->samples, (std::vector<float>{0.5f, -1.0f, 0.0f}));

    const std::vector<std::int16_t> stereo{8192, 100, -8192, 200};
    decoded = SpeechManager::DecodeAudio(Wav(2, 16000, stereo));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->channels, 2);
    EXPECT_EQ(decoded->frequency, 16000);
    EXPECT_EQ(decoded->samples, (std::vector<float>{0.25f, -0.25f}));
}

TEST(SpeechManagerDecodeTest, AChunkBeforeTheDataIsSkipped) {
    auto bytes = Wav(1, 24000, {16384});
    const std::vector<std::uint8_t> list{'L', 'I', 'S', 'T', 4, 0, 0, 0, 'a', 'b', 'c', 'd'};
    bytes.insert(bytes.begin() + 36, list.begin(), list.end());
    auto decoded = SpeechManager::DecodeAudio(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->samples, std::vector<float>{0.5f});
}

TEST(SpeechManagerDecodeTest, MalformedAnswersDoNotDecode) {
    const auto good = Wav(1, 24000, {1, 2, 3});
    auto withByte = [&](std::size_t at, std::uint8_t value) {
        auto bytes = good;
        bytes[at] = value;
        return bytes;
    };
    auto longList = good;
    const std::vector<std::uint8_t> list{'L', 'I', 'S', 'T', 0xFF, 0xFF, 0xFF, 0x7F};
    longList.insert(longList.begin() + 36, list.begin(), list.end());
    const std::string text = "Access denied due to invalid subscription key or wrong API endpoint.";
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases{
        {"fewer than 44 bytes", std::vector<std::uint8_t>(good.begin(), good.begin() + 43)},
        {"an error text", std::vector<std::uint8_t>(text.begin(), text.end())},
        {"no data chunk", withByte(36, 'x')},
        {"a chunk size past the end", longList},
        {"8-bit samples", withByte(34, 8)},
        {"not PCM", withByte(20, 3)},
        {"no channels", withByte(22, 0)},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(SpeechManager::DecodeAudio(bytes)) << name;
}

TEST_F(SpeechManagerTest, AnAnswerThatIsNoWavCompletesAtOnce) {
    Client();
    ASSERT_TRUE(AwaitFrames([] { return SpeechManager::isReady(); }));
    synthesisReply = testing_support::Reply(401, "");
    Client().SpeakWithRESTAPI("hello", VoiceName::enUSGuyNeural, 0);
    ASSERT_TRUE(AwaitFrames([&] { return completed == 1; }));
    synthesisReply = testing_support::Reply(200, "no sound here");
    Client().SpeakWithRESTAPI("hello", VoiceName::enUSGuyNeural, 0);
    ASSERT_TRUE(AwaitFrames([&] { return completed == 2; }));
    EXPECT_TRUE(started.empty());
}

TEST_F(SpeechManagerTest, TwoQuickUtterancesBothPlayAndOnlyTheNewestCompletes) {
    Client();
    ASSERT_TRUE(AwaitFrames([] { return SpeechManager::isReady(); }));
    synthesisSamples = 24000; // one second each
    Client().SpeakWithRESTAPI("one", VoiceName::enUSGuyNeural, 0);
    ASSERT_TRUE(AwaitFrames([&] { return started.size() == 1; }));
    StepFrames(16); // a quarter of a second into the first
    Client().SpeakWithRESTAPI("two", VoiceName::enUSGuyNeural, 0);
    ASSERT_TRUE(AwaitFrames([&] { return started.size() == 2; }));
    EXPECT_EQ(started[0]->name(), "Speech");
    EXPECT_FLOAT_EQ(started[1]->length(), 1.0f);
    ASSERT_EQ(Client().activeList.size(), 2u);
    EXPECT_TRUE(Client().activeList[0]->isPlaying());
    EXPECT_TRUE(Client().activeList[1]->isPlaying());
    EXPECT_NE(Client().activeList[0].get(), Client().activeList[1].get());

    StepFrames(60); // the first has ended, the second not yet
    EXPECT_EQ(completed, 0);
    StepFrames(8);
    EXPECT_EQ(completed, 1);
    StepFrames(128);
    EXPECT_EQ(completed, 1);
    // Both players are back in the pool, and the next utterance reuses one of them.
    EXPECT_TRUE(Client().activeList.empty() || !Client().activeList.front()->isPlaying());
}

TEST_F(SpeechManagerTest, StopApiSilencesAndDropsTheWaitingRequestsWithoutAnEvent) {
    Client();
    ASSERT_TRUE(AwaitFrames([] { return SpeechManager::isReady(); }));
    synthesisSamples = 24000;
    Client().UseMainAudio(true);
    Client().SpeakWithRESTAPI("one", VoiceName::enUSGuyNeural, 0);
    ASSERT_TRUE(AwaitFrames([&] { return started.size() == 1; }));
    ASSERT_TRUE(Client().mainAudio);
    EXPECT_TRUE(Client().mainAudio->isPlaying());
    AtMinutes(20);
    bool released = false;
    Client().Authentication([&](bool) { released = true; });
    Client().StopAPI();
    EXPECT_FALSE(Client().mainAudio->isPlaying());
    StepFrames(128);
    testing_support::AwaitLoopback();
    StepFrames(4);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(released);
}

} // namespace
