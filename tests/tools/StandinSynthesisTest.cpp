// The stand-in's access tokens and text-to-speech, spoken by espeak-ng.
#include "tests/tools/StandinProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>

namespace tools_testing {
namespace {

constexpr const char* kTokenRoute = "/southeastasia/sts/v1.0/issueToken";
constexpr const char* kSynthesisRoute = "/southeastasia/cognitiveservices/v1";

// The text goes in unescaped, so a caller writes "&amp;" for an ampersand and can also slip in
// markup, as the nested-element case does. Locale and short name combine into the voice name, for
// example "(zh-CN, XiaoxiaoNeural)".
std::string Ssml(const std::string& text, const std::string& locale = "en-US",
                 const std::string& shortName = "GuyNeural", int pitch = 0) {
    // The raw strings need the x delimiter because one piece contains a bracket followed by a
    // quotation mark, which would end a plain raw string early.
    return R"x(<speak version="1.0" xmlns="http://www.w3.org/2001/10/synthesis" xml:lang=")x" + locale +
           R"x("><voice xml:lang=")x" + locale +
           R"x(" xml:gender="Female" name="Microsoft Server Speech Text to Speech )x"
           R"x(Voice ()x" +
           locale + ", " + shortName + R"x()"><prosody pitch=")x" + std::to_string(pitch) + R"x(Hz">)x" + text +
           "</prosody></voice></speak>";
}

// Reads four bytes as a little-endian number, highest byte first: C0 5D 00 00 gives 0x5DC0, which
// is 24000. The caller must make sure that at + 4 lies within the string.
std::uint32_t U32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

class StandinSynthesisTest : public ::testing::Test {
protected:
    StandinSynthesisTest() : standin(folder.path() / "data", folder.path() / "requests.log") {}

    std::string Key() {
        std::ifstream in(folder.path() / "data" / "speech_key");
        std::string key;
        std::getline(in, key);
        return key;
    }

    httplib::Result Token(const std::string& key) {
        httplib::Headers headers;
        if (!key.empty()) headers.emplace("Ocp-Apim-Subscription-Key", key);
        return standin.Client()->Post(kTokenRoute, headers, "", "application/x-www-form-urlencoded");
    }

    // The result is false when no HTTP answer came back, so tests check it before they read the
    // status or body.
    httplib::Result Speak(const std::string& token, const std::string& body,
                          const std::string& format = "riff-24khz-16bit-mono-pcm") {
        httplib::Headers headers{{"X-Microsoft-OutputFormat", format}, {"User-Agent", "EngineTTSClient"}};
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        return standin.Client()->Post(kSynthesisRoute, headers, body, "application/ssml+xml");
    }

    // Seconds of a 24 kHz 16-bit mono answer; -1 for another format.
    static double Seconds(const std::string& wav) {
        // The size test comes first because the later ones read fixed header offsets: channels at
        // 22, sample rate at 24, bits per sample at 34.
        if (wav.size() < 44 || wav.compare(0, 4, "RIFF") != 0 || U32(wav, 24) != 24000 || wav[22] != 1 || wav[34] != 16)
            return -1;
        // One second is 24000 samples of 2 bytes, so a data size of 72000 in the header gives 1.5
        // seconds.
        return U32(wav, 40) / 48000.0;
    }

    TempFolder folder;
    StandinProcess standin;
};

TEST_F(StandinSynthesisTest, TokensAreIssuedForTheKeyOnly) {
    for (const std::string& key : {std::string(), std::string(32, '0')}) {
        auto refused = Token(key);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 401);
    }
    auto first = Token(Key()), second = Token(Key());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->status, 200);
    EXPECT_EQ(first->body.size(), 64u);
    // The same key must yield a new token on each request.
    EXPECT_NE(first->body, second->body);
}

TEST_F(StandinSynthesisTest, SpeaksTheTextForTheLengthItTakesToSayIt) {
    auto token = Token(Key());
    ASSERT_TRUE(token && token->status == 200);
    auto shortAnswer = Speak(token->body, Ssml("Hi"));
    auto longAnswer = Speak(token->body, Ssml("Tom &amp; Jerry read a long story about the big red apple tree"));
    auto chinese = Speak(token->body, Ssml("ni hao", "zh-CN", "XiaoxiaoNeural", 10));
    ASSERT_TRUE(shortAnswer && longAnswer && chinese);
    ASSERT_EQ(shortAnswer->status, 200) << shortAnswer->body;
    ASSERT_EQ(longAnswer->status, 200) << longAnswer->body;
    ASSERT_EQ(chinese->status, 200) << chinese->body;
    const double shortSeconds = Seconds(shortAnswer->body), longSeconds = Seconds(longAnswer->body);
    // The -1 that Seconds returns for another format fails this bound too, so it also checks the
    // header.
    EXPECT_GT(shortSeconds, 0.1);
    EXPECT_LT(shortSeconds, 1.5);
    // Thirteen words take seconds to say, several times one.
    EXPECT_GT(longSeconds, 2.0);
    EXPECT_LT(longSeconds, 8.0);
    // This adds to the fixed bound once the short answer exceeds about 0.67 seconds: at 0.9 the
    // long one must pass 2.7.
    EXPECT_GT(longSeconds, 3 * shortSeconds);
    EXPECT_GT(Seconds(chinese->body), 0.1);
    EXPECT_EQ(shortAnswer->get_header_value("Content-Type"), "audio/x-wav");
}

TEST_F(StandinSynthesisTest, RefusesWithoutAValidTokenOrReadableSsml) {
    auto token = Token(Key());
    ASSERT_TRUE(token && token->status == 200);
    // Each row spoils one part of an otherwise accepted request, so the status can be traced to
    // that part: 401 for the token, 400 for the format or SSML.
    const struct {
        const char* name;
        std::string token;
        std::string body;
        std::string format;
        int status;
    } cases[] = {
        {"no token", "", Ssml("hi"), "riff-24khz-16bit-mono-pcm", 401},
        {"an unknown token", std::string(64, 'a'), Ssml("hi"), "riff-24khz-16bit-mono-pcm", 401},
        {"another output format", token->body, Ssml("hi"), "audio-16khz-32kbitrate-mono-mp3", 400},
        {"no SSML", token->body, "hello", "riff-24khz-16bit-mono-pcm", 400},
        {"a nested element", token->body, Ssml("<b>hi</b>"), "riff-24khz-16bit-mono-pcm", 400},
        {"an unknown locale", token->body, Ssml("hi", "xx-YY"), "riff-24khz-16bit-mono-pcm", 400},
    };
    for (const auto& c : cases) {
        auto answer = Speak(c.token, c.body, c.format);
        ASSERT_TRUE(answer) << c.name;
        EXPECT_EQ(answer->status, c.status) << c.name << ": " << answer->body;
    }
}

} // namespace
} // namespace tools_testing
