// The product's route that gives a signed-in child an access token of the stand-in's speech
// service, which the service's speech-to-text and text-to-speech take in place of the key.
#include "tests/tools/StandinProcess.h"
#include "tests/tools/StandinRequests.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace tools_testing {
namespace {

using Json = nlohmann::json;

constexpr const char* kRecognition = "/southeastasia/speech/recognition/conversation/cognitiveservices/v1";
constexpr const char* kSynthesis = "/southeastasia/cognitiveservices/v1";

// A second of silence as the app records it: 16 kHz, 16-bit, one channel.
std::string SilentWav() {
    const std::uint32_t bytes = 16000 * 2;
    std::string wav = "RIFF" + std::string(4, '\0') + "WAVEfmt ";
    const unsigned char format[] = {16, 0, 0, 0, 1, 0, 1, 0, 0x80, 0x3E, 0, 0, 0, 0x7D, 0, 0, 2, 0, 16, 0};
    wav.append(reinterpret_cast<const char*>(format), sizeof format);
    wav += "data";
    for (int shift = 0; shift < 32; shift += 8) wav += static_cast<char>((bytes >> shift) & 0xFF);
    wav.append(bytes, '\0');
    return wav;
}

class StandinSpeechTokenTest : public ::testing::Test {
protected:
    StandinSpeechTokenTest() : standin(folder.path() / "data", folder.path() / "requests.log") {
        const StandinProcess::Parent parent = standin.SignUpParent();
        parentToken = parent.token;
        childToken = standin.AddChild(parent);
    }

    int StatusWithBearer(const char* route, const std::string& token, const std::string& body,
                         const std::string& type) {
        httplib::Headers headers{{"Authorization", "Bearer " + token}};
        if (route == std::string(kSynthesis)) headers.emplace("X-Microsoft-OutputFormat", "riff-24khz-16bit-mono-pcm");
        auto result = standin.Client()->Post(route, headers, body, type.c_str());
        return result ? result->status : 0;
    }

    TempFolder folder;
    StandinProcess standin;
    std::string parentToken;
    std::string childToken;
};

TEST_F(StandinSpeechTokenTest, AChildGetsATokenThatTheSpeechRoutesTakeInPlaceOfTheKey) {
    ASSERT_GT(standin.port(), 0);
    ASSERT_FALSE(childToken.empty());
    auto client = standin.Client();
    // Only a signed-in child: no token, or the parent's, is refused.
    EXPECT_EQ(Send(*client, "POST", "/api/speech/token").status, 401);
    EXPECT_EQ(Send(*client, "POST", "/api/speech/token", parentToken).status, 401);
    const Answer issued = Send(*client, "POST", "/api/speech/token", childToken);
    ASSERT_EQ(issued.status, 200) << issued.body;
    const Json answer = issued.json();
    const std::string token = answer.value("token", "");
    EXPECT_EQ(token.size(), 64u);
    EXPECT_EQ(answer.value("expires_in", 0), 600);
    // The key stays with the stand-in.
    std::ifstream keyFile(folder.path() / "data" / "speech_key");
    std::string key;
    std::getline(keyFile, key);
    ASSERT_EQ(key.size(), 32u);
    EXPECT_EQ(issued.body.find(key), std::string::npos);

    const std::string ssml = R"x(<speak version="1.0" xml:lang="en-US"><voice xml:lang="en-US" )x"
                             R"x(name="Microsoft Server Speech Text to Speech Voice (en-US, GuyNeural)">)x"
                             R"x(<prosody pitch="0Hz">hello</prosody></voice></speak>)x";
    const std::string wavType = "audio/wav; codecs=audio/pcm; samplerate=16000";
    EXPECT_EQ(StatusWithBearer(kRecognition, token, SilentWav(), wavType), 200);
    EXPECT_EQ(StatusWithBearer(kSynthesis, token, ssml, "application/ssml+xml"), 200);
    // A token the stand-in never issued is refused by both.
    const std::string unknown(64, 'a');
    EXPECT_EQ(StatusWithBearer(kRecognition, unknown, SilentWav(), wavType), 401);
    EXPECT_EQ(StatusWithBearer(kSynthesis, unknown, ssml, "application/ssml+xml"), 401);
}

} // namespace
} // namespace tools_testing
