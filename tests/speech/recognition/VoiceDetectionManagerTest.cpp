#include "speech/recognition/AudioConvert.h"
#include "speech/recognition/VoiceDetectionManager.h"

#include <gtest/gtest.h>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {
namespace {

std::vector<std::uint8_t> Window(std::int16_t loud, std::size_t loudCount, std::size_t total) {
    std::vector<std::uint8_t> bytes(total * 2, 0);
    for (std::size_t i = 0; i < loudCount; ++i) {
        bytes[2 * i] = static_cast<std::uint8_t>(loud & 0xFF);
        bytes[2 * i + 1] = static_cast<std::uint8_t>((loud >> 8) & 0xFF);
    }
    return bytes;
}

TEST(VoiceDetectionManagerTest, APositivePeakOrAMeanSquareAboveThresholdIsVoice) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> window;
        bool voice;
    };
    const Case cases[] = {
        {"silence", Window(0, 0, 16000), false},
        {"nothing at all", {}, false},
        {"one sample just above 0.2", Window(6554, 1, 16000), true},         // 0.20001
        {"one sample just below 0.2", Window(6553, 1, 16000), false},        // 0.19998
        {"a loud negative second", Window(-16384, 16000, 16000), true},      // mean square 0.25
        {"a negative second below", Window(-14000, 16000, 16000), false},    // mean square 0.18
        {"a loud negative half second", Window(-16384, 8000, 16000), false}, // mean square 0.125
        {"a quiet positive second", Window(6000, 16000, 16000), false},      // peak 0.18, mean square 0.03
    };
    VoiceDetectionManager detector;
    for (const Case& c : cases) EXPECT_EQ(detector.CheckVoice(c.window), c.voice) << c.name;
}

TEST(VoiceDetectionManagerTest, TheMeanSquareDividesByHalfTheByteCountRoundedDown) {
    // Two samples of -0.45 (0.2025 each) and a stray byte: 0.405 / (5 / 2) = 0.2025, above the threshold;
    // over three whole samples it would be 0.135.
    auto window = AudioClip2ByteConverter::FloatToByte(std::vector<float>{-0.45f, -0.45f});
    window.push_back(0);
    EXPECT_TRUE(VoiceDetectionManager().CheckVoice(window));
    window.push_back(0);
    EXPECT_FALSE(VoiceDetectionManager().CheckVoice(window));
}

} // namespace
} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
