// The stand-in's speech-to-text route against bodies and headers that are not what it expects.
#include "tests/tools/StandinProcess.h"

#include "foundation/files/WavFile.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace tools_testing {
namespace {

constexpr const char* kRoute = "/southeastasia/speech/recognition/conversation/cognitiveservices/v1?language=en-US";

std::string Wav(std::uint32_t channels, std::uint32_t rate, std::size_t samples) {
    const std::vector<std::uint8_t> pcm(samples * channels * 2, 0);
    const auto wav = Quor::Services::WavFromPcm16(channels, rate, pcm);
    return std::string(wav.begin(), wav.end());
}

// The key the stand-in made in its data folder.
std::string Key(const TempFolder& folder) {
    std::ifstream in(folder.path() / "data" / "speech_key");
    std::string key;
    std::getline(in, key);
    return key;
}

struct Case {
    const char* name;
    std::string body;
    bool withKey;
    std::string assessment; // the Pronunciation-Assessment header; empty: none
    int status;
    const char* recognitionStatus; // of a 200 answer
    std::int64_t offset = 0;       // of a 200 answer, in 100 ns units: where speech was waited for until
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class StandinSpeechTest : public ::testing::TestWithParam<Case> {
protected:
    StandinSpeechTest() : standin(folder.path() / "data", folder.path() / "requests.log") {}

    TempFolder folder;
    StandinProcess standin;
};

TEST_P(StandinSpeechTest, AnswersWithoutCrashing) {
    const Case& c = GetParam();
    httplib::Headers headers;
    if (c.withKey) headers.emplace("Ocp-Apim-Subscription-Key", Key(folder));
    if (!c.assessment.empty()) headers.emplace("Pronunciation-Assessment", c.assessment);
    auto result = standin.Client()->Post(kRoute, headers, c.body, "audio/wav; codecs=audio/pcm; samplerate=16000");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, c.status) << result->body;
    if (c.status != 200) return;
    const auto answer = nlohmann::json::parse(result->body);
    EXPECT_EQ(answer.value("RecognitionStatus", ""), c.recognitionStatus);
    EXPECT_EQ(answer.value("Offset", std::int64_t{-1}), c.offset);
    EXPECT_EQ(answer.value("Duration", std::int64_t{-1}), 0);
    EXPECT_FALSE(answer.contains("NBest"));
}

// A hum of 200 Hz at the loudness just below the stand-in's level of speech (a root mean
// square of 1 % of full scale) is silence; one just above it is heard, whatever it is heard as.
TEST(StandinSilenceTest, TheQuietestSoundIsHeardAndAQuieterOneIsSilence) {
    TempFolder folder;
    StandinProcess standin(folder.path() / "data", folder.path() / "requests.log");
    ASSERT_GT(standin.port(), 0);
    const std::string key = Key(folder);
    for (const auto& [peak, silent] : {std::pair{460.0, true}, std::pair{470.0, false}}) {
        std::vector<std::uint8_t> pcm;
        for (int i = 0; i < 16000; ++i) {
            const auto sample = static_cast<std::int16_t>(std::lround(peak * std::sin(2 * M_PI * 200 * i / 16000.0)));
            pcm.push_back(static_cast<std::uint8_t>(sample & 0xFF));
            pcm.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(sample) >> 8));
        }
        const auto wav = Quor::Services::WavFromPcm16(1, 16000, pcm);
        auto client = standin.Client();
        client->set_read_timeout(60); // recognition runs on the machine's time: a guard, not a bound
        auto result = client->Post(kRoute, {{"Ocp-Apim-Subscription-Key", key}}, std::string(wav.begin(), wav.end()),
                                   "audio/wav; codecs=audio/pcm; samplerate=16000");
        ASSERT_TRUE(result) << peak;
        ASSERT_EQ(result->status, 200) << peak;
        const auto answer = nlohmann::json::parse(result->body);
        EXPECT_EQ(answer.value("RecognitionStatus", "") == "InitialSilenceTimeout", silent) << peak << ": " << answer;
    }
}

// {"ReferenceText":"apple"} in Base64.
const std::string kApple = "eyJSZWZlcmVuY2VUZXh0IjoiYXBwbGUifQ==";

INSTANTIATE_TEST_SUITE_P(
    Bodies, StandinSpeechTest,
    ::testing::Values(Case{"NoKey", Wav(1, 16000, 16000), false, "", 401, ""},
                      Case{"NotAWav", "hello", true, "", 400, ""},
                      Case{"AnotherRate", Wav(1, 8000, 8000), true, "", 400, ""},
                      Case{"CutShort", Wav(1, 16000, 16000).substr(0, 100), true, "", 400, ""},
                      Case{"AssessmentNotBase64", Wav(1, 16000, 16000), true, "%%%%", 400, ""},
                      Case{"AssessmentNotJson", Wav(1, 16000, 16000), true, "aGVsbG8=", 400, ""},
                      // Silence: the service's answer when speech never began.
                      Case{"Silence", Wav(1, 16000, 16000), true, "", 200, "InitialSilenceTimeout", 10'000'000},
                      Case{"SilenceAssessed", Wav(2, 16000, 8000), true, kApple, 200, "InitialSilenceTimeout",
                           5'000'000},
                      Case{"NoSamples", Wav(1, 16000, 0), true, kApple, 200, "InitialSilenceTimeout", 0}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tools_testing
