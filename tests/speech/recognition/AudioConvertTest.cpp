/*
 * Checks how a clip of float samples becomes a 16-bit mono WAV: the 44-byte header, the rounding
 * of samples, and what a louder conversion does to the clip it reads. Small little-endian helpers
 * read header fields and samples back for comparison with fixed numbers.
 */
#include "speech/recognition/AudioConvert.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {
namespace {

using AudioConvertTest = testing_support::EngineFixture;

// Needs four bytes from at onward, as the index is not checked. The top byte is cast before its
// shift because an int cannot hold 128 or more shifted by 24.
std::uint32_t U32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}
std::uint16_t U16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}
std::string Tag(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

TEST_F(AudioConvertTest, ASecondAt16kHzIsAPlainMonoWavOf32044Bytes) {
    auto clip = engine::AudioClip::Create("RecordedVoice", 16000, 1, 16000, false);
    std::vector<float> samples(16000, 0.0f);
    samples[0] = 1.0f;
    samples[1] = -1.0f;
    samples[2] = 0.5f;
    clip->SetData(samples, 0);
    // Louder is off, so the factor 0 is not applied and 1.0 still gives 32767.
    const auto wav = AudioConvert::Convert(*clip, false, 0.0f);
    ASSERT_EQ(wav.size(), 32044u);
    EXPECT_EQ(Tag(wav, 0), "RIFF");
    // The whole size less the first 8 bytes: 32044 - 8.
    EXPECT_EQ(U32(wav, 4), 32036u);
    EXPECT_EQ(Tag(wav, 8), "WAVE");
    EXPECT_EQ(Tag(wav, 12), "fmt ");
    EXPECT_EQ(U32(wav, 16), 16u);
    EXPECT_EQ(U16(wav, 20), 1u);
    EXPECT_EQ(U16(wav, 22), 1u);
    EXPECT_EQ(U32(wav, 24), 16000u);
    EXPECT_EQ(U32(wav, 28), 32000u);
    EXPECT_EQ(U16(wav, 32), 2u);
    EXPECT_EQ(U16(wav, 34), 16u);
    EXPECT_EQ(Tag(wav, 36), "data");
    EXPECT_EQ(U32(wav, 40), 32000u);
    EXPECT_EQ(static_cast<std::int16_t>(U16(wav, 44)), 32767);
    EXPECT_EQ(static_cast<std::int16_t>(U16(wav, 46)), -32767);
    // 0.5 * 32767 = 16383.5, which loses its fraction.
    EXPECT_EQ(static_cast<std::int16_t>(U16(wav, 48)), 16383);
}

TEST_F(AudioConvertTest, SamplesAreTruncatedTowardZeroAndCutTo16BitsWithoutClamping) {
    struct Case {
        float sample;
        std::int16_t value;
    };
    const Case cases[] = {
        {1.0f, 32767},       {-1.0f, -32767}, {0.99999f, 32766},
        {-0.99999f, -32766}, {0.00001f, 0},   {-0.00003f, 0}, // -0.98 truncates to 0, not -1
        {1.5f, -16386},                                       // 49150 cut to 16 bits wraps instead of saturating
    };
    for (const Case& c : cases) {
        const auto bytes = AudioClip2ByteConverter::FloatToByte(std::vector<float>{c.sample});
        ASSERT_EQ(bytes.size(), 2u);
        // Low byte first; the cast restores the sign, as in 49150 - 65536 = -16386.
        EXPECT_EQ(static_cast<std::int16_t>(bytes[0] | bytes[1] << 8), c.value) << c.sample;
    }
}

TEST_F(AudioConvertTest, ALouderConversionQuantisesTheClipItself) {
    auto clip = engine::AudioClip::Create("RecordedVoice", 2, 1, 16000, false);
    clip->SetData(std::vector<float>{0.1f, -0.2f}, 0);
    const auto wav = AudioConvert::Convert(*clip, true, 2.0f);
    std::vector<float> after(2);
    clip->GetData(after, 0);
    // 0.1 * 2 * 32767 = 6553.4 is cut to 6553 and written back to the clip, so a second louder
    // conversion would start from samples already amplified.
    EXPECT_FLOAT_EQ(after[0], 6553.0f / 32767.0f);
    EXPECT_FLOAT_EQ(after[1], -13106.0f / 32767.0f);
    EXPECT_EQ(wav.size(), 48u);
}

} // namespace
} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
