/*
 * Drives the speech client directly against a loopback server and checks what it sends, how it
 * turns JSON answers into results and how failures surface. The fixture subscribes to its three
 * events and files each under its request number and frame. A test sets the server's reply, makes
 * a request, then steps frames, calling the client's Update in each, until the expected number of
 * events is in.
 */
#include "speech/recognition/AZSpeechVerificationManager.h"
#include "speech/recognition/SpeechServiceToken.h"

#include "tests/speech/SpeechFixture.h"
#include "tests/support/LogCapture.h"

#include "foundation/utility/Converters.h"

#include "engine/json/JsonValue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {
namespace {

using testing_support::RecordedRequest;
using testing_support::Reply;

// Three candidates of falling completeness: the first has syllables and phonemes, the second a
// word with phonemes only and a word with neither, the third nothing but its display text.
constexpr const char* kApple =
    R"({"RecognitionStatus":"Success","Offset":100000,"Duration":5000000,"NBest":[)"
    R"({"Confidence":0.9,"Lexical":"apple","ITN":"apple","MaskedITN":"apple","Display":"Apple.","AccuracyScore":92,)"
    R"("FluencyScore":100,"CompletenessScore":100,"PronScore":94.5,"Words":[{"Word":"apple","AccuracyScore":92,)"
    R"("ErrorType":"None","Syllables":[{"Syllable":"ae","AccuracyScore":95},{"Syllable":"pahl","AccuracyScore":90}],)"
    R"("Phonemes":[{"Phoneme":"ae","AccuracyScore":95},{"Phoneme":"p","AccuracyScore":90}]}]},)"
    R"({"Lexical":"a pull","Display":"A pull.","AccuracyScore":40,"FluencyScore":50,"CompletenessScore":60,)"
    R"("PronScore":45,"Words":[{"Word":"a","AccuracyScore":30,"Phonemes":[{"Phoneme":"ax","AccuracyScore":30}]},)"
    R"({"Word":"pull","AccuracyScore":50}]},{"Display":"Apples."}],"DisplayText":"Apple."})";

Reply Json(int status, std::string body) {
    Reply reply(status, std::move(body));
    reply.contentType = "application/json";
    return reply;
}

// The client on its own, stepped once per frame, with every event it raises kept.
class AZSpeechVerificationManagerTest : public speech_testing::SpeechFixture {
protected:
    // The handlers are in place before a test makes its first request. Each adds to order as well
    // as to its own list, so order.size() is the total over successes and failures.
    AZSpeechVerificationManagerTest() {
        client.Init();
        client.VerificationSuccessEvent.Add([this](VerificationResponse result, std::int64_t index) {
            verified.push_back(result);
            order.push_back({index, engine::Time::frameCount()});
        });
        client.RecognitionSuccessEvent.Add([this](std::string text, std::int64_t index) {
            recognised.push_back(text);
            order.push_back({index, engine::Time::frameCount()});
        });
        client.NetworkRequestFailedEvent.Add([this](std::string error, std::int64_t index) {
            failures.push_back({index, error});
            order.push_back({index, engine::Time::frameCount()});
        });
    }
    // Disposes in the destructor's body, while the lists the handlers write to still exist; as
    // members declared after the client, they are destroyed before it.
    ~AZSpeechVerificationManagerTest() override { client.Dispose(); }

    // Seven bytes that only begin like a WAV; they are expected at the server unchanged, so the
    // client must neither parse nor complete the audio.
    static std::vector<std::uint8_t> Wav() { return {'R', 'I', 'F', 'F', 1, 2, 3}; }

    // The first text becomes the reference and later ones are not sent; an empty list makes the
    // request a plain recognition.
    void Assess(const std::vector<std::string>& refTexts) {
        client.Verification(Wav(), refTexts, "testregion", "en-US");
    }
    void Recognise() { client.Recognition(Wav(), "testregion", "en-US"); }

    // Steps until `count` events have been raised in all.
    bool AwaitEvents(std::size_t count) {
        // Update runs inside the predicate, so each check steps the client first. Events from
        // before the call count too: a second wait in one test must ask for the running total.
        return AwaitFrames([&] {
            client.Update();
            return order.size() >= count;
        });
    }

    AZSpeechVerificationManager client;
    std::vector<VerificationResponse> verified;
    std::vector<std::string> recognised;
    std::vector<std::pair<std::int64_t, std::string>> failures;
    std::vector<std::pair<std::int64_t, int>> order; // request number, frame
};

TEST_F(AZSpeechVerificationManagerTest, AnAssessmentSendsTheWavWithTheTokenAndTheAssessmentHeaderInOrder) {
    server.On("POST", "/testregion/stt", Json(200, kApple));
    Assess({"apple", "ignored"});
    ASSERT_TRUE(AwaitEvents(1));
    ASSERT_EQ(SpeechRequests().size(), 1u);
    const RecordedRequest request = SpeechRequests()[0];
    EXPECT_EQ(request.query, (testing_support::NameValues{{"language", "en-US"}}));
    EXPECT_EQ(request.body, std::string("RIFF\x01\x02\x03"));
    std::vector<std::string> names;
    // Other headers may be present, so just these four are picked out; the comparison then fixes
    // their relative order.
    for (const auto& [name, value] : request.headers)
        if (name == "Authorization" || name == "Accept" || name == "Content-Type" || name == "Pronunciation-Assessment")
            names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Authorization", "Accept", "Content-Type", "Pronunciation-Assessment"}));
    EXPECT_EQ(request.Header("Authorization"), "Bearer token-1");
    EXPECT_FALSE(request.Header("Ocp-Apim-Subscription-Key"));
    EXPECT_EQ(request.Header("Accept"), "application/json;text/xml");
    EXPECT_EQ(request.Header("Content-Type"), "audio/wav; codecs=audio/pcm; samplerate=16000");
    EXPECT_EQ(
        Converters::DecodeBase64(request.Header("Pronunciation-Assessment")),
        R"({"ReferenceText":"apple","GradingSystem":"HundredMark","Granularity":"Phoneme","Dimension":"Comprehensive"})");
    ASSERT_EQ(verified.size(), 1u);
    EXPECT_EQ(order[0].first, 1);
}

TEST_F(AZSpeechVerificationManagerTest, TheCandidatesWordsSyllablesAndPhonemesAreKeptInTheirOrder) {
    server.On("POST", "/testregion/stt", Json(200, kApple));
    Assess({"apple"});
    ASSERT_TRUE(AwaitEvents(1));
    ASSERT_EQ(verified.size(), 1u);
    const VerificationResponse& result = verified[0];
    EXPECT_EQ(result.raw_data, kApple);
    ASSERT_EQ(result.results.size(), 3u);
    const WordResult& best = result.results[0];
    EXPECT_EQ(best.category, "Apple.");
    // Taken from the candidate's AccuracyScore, 92, not from its PronScore, 94.5.
    EXPECT_EQ(best.hypothesis_score, 92);
    EXPECT_EQ(best.FluencyScore, 100);
    EXPECT_EQ(best.CompletenessScore, 100);
    EXPECT_EQ(best.PronScore, 94.5);
    ASSERT_EQ(best.word_breakdown.size(), 1u);
    const WordBreakDown& apple = best.word_breakdown[0];
    EXPECT_EQ(apple.word, "apple");
    EXPECT_EQ(apple.quality_score, 92);
    EXPECT_EQ(apple.ErrorType, "None");
    // The first syllable alone, not the whole word: "ae" and "pahl" give "ae". It does not come
    // from the phonemes, since "a" in the second candidate has the phoneme "ax" and yet no
    // transcription.
    EXPECT_EQ(apple.target_transcription, "ae");
    ASSERT_TRUE(apple.phone_breakdown);
    ASSERT_EQ(apple.phone_breakdown->size(), 2u);
    EXPECT_EQ((*apple.phone_breakdown)[1].phone, "p");
    EXPECT_EQ((*apple.phone_breakdown)[1].quality_score, 90);

    const WordResult& second = result.results[1];
    EXPECT_EQ(second.category, "A pull.");
    ASSERT_EQ(second.word_breakdown.size(), 2u);
    // Phonemes without syllables; and a word with neither.
    EXPECT_FALSE(second.word_breakdown[0].target_transcription);
    EXPECT_FALSE(second.word_breakdown[0].ErrorType);
    ASSERT_TRUE(second.word_breakdown[0].phone_breakdown);
    EXPECT_EQ((*second.word_breakdown[0].phone_breakdown)[0].phone, "ax");
    // A missing phoneme list stays unset instead of becoming an empty one, so a reader must test
    // it first. Missing words, as in the last candidate, do give an empty list.
    EXPECT_FALSE(second.word_breakdown[1].phone_breakdown);
    EXPECT_TRUE(result.results[2].word_breakdown.empty());
}

TEST_F(AZSpeechVerificationManagerTest, ARecognitionSendsNoAssessmentAndRaisesTheDisplayText) {
    server.On("POST", "/testregion/stt",
              Json(200, R"({"RecognitionStatus":"Success","DisplayText":"Hello.","Offset":1,"Duration":2})"));
    Recognise();
    // Without a reference text this ends like Recognise, in the recognition event.
    Assess({});
    ASSERT_TRUE(AwaitEvents(2));
    for (const RecordedRequest& request : SpeechRequests()) EXPECT_FALSE(request.Header("Pronunciation-Assessment"));
    EXPECT_EQ(recognised, (std::vector<std::string>{"Hello.", "Hello."}));
    EXPECT_TRUE(verified.empty());
}

TEST_F(AZSpeechVerificationManagerTest, TwoAnswersInBeforeAFrameAreRaisedInThatFrameFirstRequestFirst) {
    // Both answers leave together, once both requests are in.
    std::mutex mutex;
    std::condition_variable bothIn;
    int arrived = 0;
    // Holds the first answer back until the second request has arrived. Waiting releases the
    // mutex, which lets the second call in to raise the count to 2 and wake the first. The limit
    // of ten seconds ends the wait if no second request comes.
    server.On("POST", "/testregion/stt", [&](const RecordedRequest&) {
        std::unique_lock lock(mutex);
        ++arrived;
        bothIn.notify_all();
        bothIn.wait_for(lock, std::chrono::seconds(10), [&] { return arrived == 2; });
        return Json(200, R"({"RecognitionStatus":"Success","DisplayText":"Hi."})");
    });
    // With the token in hand, both requests leave at once.
    ASSERT_TRUE(AwaitFrames([] { return SpeechServiceToken::Current().has_value(); }));
    Recognise();
    Recognise();
    // Steps frames without calling the client's Update, so that the single Update below is the one
    // to take up both answers. The handler changes the count under the same mutex.
    ASSERT_TRUE(AwaitFrames([&] {
        std::lock_guard lock(mutex);
        return arrived == 2;
    }));
    // Both answers are on their way. What makes them arrive is real time, which no engine clock
    // stands for: give the loopback socket a moment, so that the next frame takes both.
    testing_support::AwaitLoopback();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Step(1, speech_testing::kFrame);
    client.Update();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].first, 1);
    EXPECT_EQ(order[1].first, 2);
    EXPECT_EQ(order[0].second, order[1].second);
}

struct Failure {
    const char* name;
    Reply reply;
    const char* error; // the text the failure event carries; null: any description of the failure
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes, so it has to stay in the namespace of Failure.
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

class FailureTest : public AZSpeechVerificationManagerTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(FailureTest, EveryFailureIsOneFailureEventWithTheRequestNumber) {
    // Changes one entry in the current settings and sets them all again, which keeps the fixture's
    // other entries. It precedes the request, so that the reply delayed by 1500 ms comes too late.
    engine::JsonValue settings = engine::BuildSettings::All();
    settings["speech_request_timeout"] = 1;
    engine::BuildSettings::Set(settings);
    server.On("POST", "/testregion/stt", GetParam().reply);
    Assess({"apple"});
    ASSERT_TRUE(AwaitEvents(1));
    // Nothing follows the failure, however long the client is stepped.
    AwaitFrames(
        [&] {
            // The predicate is never true, so the wait runs to its limit of 80; a late success or
            // a second failure would show in the lists checked below.
            client.Update();
            return false;
        },
        80);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].first, 1);
    if (GetParam().error) {
        EXPECT_EQ(failures[0].second, GetParam().error);
    } else {
        EXPECT_NE(failures[0].second, "");
    }
    EXPECT_TRUE(verified.empty());
    EXPECT_TRUE(recognised.empty());
}

// The status decides before the body: the 500 reply says Success and still fails with its status
// line. Under status 200 the body has to be usable, so NoMatch, text that merely contains the word
// Success and an NBest that is a string all fail. The lambda's names become part of the test names
// and must be unique, without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailureTest,
    ::testing::Values(
        Failure{"NoAnswerWithinTheTimeOut", Reply(200, kApple).WithDelay(std::chrono::milliseconds(1500)),
                "Request timeout"},
        Failure{"ConnectionDropped", Reply(200).Dropped(), nullptr},
        Failure{"WrongKey", Json(401, R"({"error":{"code":"401","message":"Access denied"}})"),
                "HTTP/1.1 401 Unauthorized"},
        Failure{"ServerError", Json(500, R"({"RecognitionStatus":"Success"})"), "HTTP/1.1 500 Internal Server Error"},
        Failure{"NothingRecognised", Json(200, R"({"RecognitionStatus":"NoMatch","Offset":0,"Duration":0})"), ""},
        Failure{"NoJson", Reply(200, "<html>Success</html>"), ""},
        Failure{"WrongKinds", Json(200, R"({"RecognitionStatus":"Success","NBest":"many"})"), ""},
        Failure{"EmptyBody", Reply(200, ""), ""}),
    [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

TEST_F(AZSpeechVerificationManagerTest, TheTokenIsInNoLogLine) {
    testing_support::LogCapture log;
    server.On("POST", "/testregion/stt", Json(401, R"({"error":{"code":"401","message":"Access denied"}})"));
    Assess({"apple"});
    ASSERT_TRUE(AwaitEvents(1));
    // With no entry at all, the loop below would pass without having checked anything.
    ASSERT_FALSE(log.Entries().empty());
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.message.find("token-1"), std::string::npos) << entry.message;
}

} // namespace
} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
