/*
 * Writes short sine tones as WAV, MP3 and Ogg Vorbis and checks that decoding them, from bytes and
 * from a file, gives clips of the right length, rate, channels, name and waveform. Other tests
 * pass input that can't be decoded and expect no clip and a logged error. The rest check how the
 * kind of audio is found: by the first bytes of the data, or by the extension of a path or URL.
 * When the two disagree in a decode, the data wins.
 */
#include "engine/media/AudioDecoder.h"

#include "tests/engine/media/MediaTestFiles.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>

namespace engine {
namespace {

using media_test::Sine;

// The format is a libsndfile code used for encoding only; the WAV case leaves it 0, because its
// bytes are built without it.
struct EncodedCase {
    const char* file;
    int format;
    int32_t channels;
    int32_t rate;
    AudioType type;
};

// googletest finds this by the argument's type, so it must stay in the same namespace as
// EncodedCase. Failures then show the file name instead of raw bytes.
void PrintTo(const EncodedCase& c, std::ostream* out) { *out << c.file; }

class AudioDecoderTest : public ::testing::TestWithParam<EncodedCase> {
protected:
    media_test::TempFolder folder;
};

// 1.5 seconds of each kind, decoded from bytes and from the file.
TEST_P(AudioDecoderTest, DecodesToTheEncodedLengthAndChannels) {
    const EncodedCase& c = GetParam();
    auto path = folder.path() / c.file;
    auto samples = Sine(c.rate * 3 / 2, c.channels, c.rate, 440.0f);
    if (c.type == AudioType::WAV)
        media_test::WriteBytes(path, media_test::WavBytes(samples, c.channels, c.rate));
    else
        media_test::EncodeFile(path, samples, c.channels, c.rate, c.format);

    auto fromBytes = AudioDecoder::Decode(media_test::ReadBytes(path), c.type, "download");
    auto fromFile = AudioDecoder::DecodeFile("file://" + path.string());
    for (const auto& clip : {fromBytes, fromFile}) {
        ASSERT_TRUE(clip) << c.file;
        // The count must be exact for the lossy kinds as well, so no padding from the encoder may
        // remain: 24000 frames for the 16 kHz voice.
        EXPECT_EQ(clip->samples(), c.rate * 3 / 2) << c.file;
        EXPECT_EQ(clip->channels(), c.channels) << c.file;
        EXPECT_EQ(clip->frequency(), c.rate) << c.file;
        EXPECT_FLOAT_EQ(clip->length(), 1.5f) << c.file;
        // The waveform survives: a quarter period in, the sine is near its peak of 0.5.
        std::vector<float> frame(static_cast<std::size_t>(c.channels));
        // A quarter period of 440 Hz is rate / 1760 frames, 9 at 16 kHz. Frame 1000 lies close to
        // a zero crossing at each of the three rates; at 16 kHz it is 27.5 periods in, so the peak
        // that follows is negative, hence fabs.
        clip->GetData(frame, 1000 + c.rate / 1760);
        EXPECT_NEAR(std::fabs(frame[0]), 0.5f, 0.1f) << c.file;
    }
    // Bytes take the name they are given, a file the name of its path without folder and
    // extension.
    EXPECT_EQ(fromBytes->name(), "download");
    EXPECT_EQ(fromFile->name(), path.stem().string());
}

// The test names are the first five letters of the file, such as "voice", because googletest
// doesn't allow a dot in them. A new case needs five letters or digits that differ from the
// others.
INSTANTIATE_TEST_SUITE_P(Kinds, AudioDecoderTest,
                         ::testing::Values(EncodedCase{"stereo.wav", 0, 2, 22050, AudioType::WAV},
                                           EncodedCase{"voice.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1,
                                                       16000, AudioType::MPEG},
                                           EncodedCase{"music.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 44100,
                                                       AudioType::OGGVORBIS}),
                         [](const auto& info) { return std::string(info.param.file).substr(0, 5); });

TEST(AudioDecoderFailureTest, UndecodableInputIsALoggedFailedLoad) {
    media_test::TempFolder folder;
    auto wav = media_test::WavBytes(Sine(800, 1, 8000, 200.0f), 1, 8000);
    media_test::WriteBytes(folder.path() / "fake.mp3", wav);
    const std::vector<std::uint8_t> garbage = {'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o', 0, 1, 2, 3};
    const std::vector<std::uint8_t> truncated(wav.begin(), wav.begin() + 44); // header, no frames

    struct Case {
        const char* what;
        // The decode is wrapped in a function so that it runs inside the loop, under that case's
        // own log capture.
        std::function<std::shared_ptr<AudioClip>()> decode;
    } cases[] = {
        {"garbage", [&] { return AudioDecoder::Decode(garbage, AudioType::UNKNOWN, "g"); }},
        {"nothing", [&] { return AudioDecoder::Decode({}, AudioType::WAV, "e"); }},
        {"no frames", [&] { return AudioDecoder::Decode(truncated, AudioType::WAV, "t"); }},
        {"unnamed data asked as WAV", [&] { return AudioDecoder::Decode(garbage, AudioType::WAV, "g"); }},
        {"missing file", [&] { return AudioDecoder::DecodeFile((folder.path() / "none.wav").string()); }},
        {"remote URL", [&] { return AudioDecoder::DecodeFile("http://127.0.0.1/a.wav"); }},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so an error from an earlier one can't satisfy the check.
        testing_support::LogCapture log;
        EXPECT_FALSE(c.decode()) << c.what;
        EXPECT_TRUE(log.Contains(LogType::Error, "could not be decoded")) << c.what;
    }
}

// The data's header decides: a WAV asked for as MPEG, or named ".mp3", is read as the WAV it is.
TEST(AudioDecoderFailureTest, AWavUnderAnotherTypeOrNameDecodesAsWav) {
    media_test::TempFolder folder;
    auto wav = media_test::WavBytes(Sine(800, 1, 8000, 200.0f), 1, 8000);
    media_test::WriteBytes(folder.path() / "fake.mp3", wav);
    for (const auto& clip :
         {AudioDecoder::Decode(wav, AudioType::MPEG, "w"), AudioDecoder::Decode(wav, AudioType::OGGVORBIS, "w"),
          AudioDecoder::Decode(wav, AudioType::UNKNOWN, "w"),
          AudioDecoder::DecodeFile((folder.path() / "fake.mp3").string())}) {
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->samples(), 800);
        EXPECT_EQ(clip->frequency(), 8000);
    }
}

TEST(AudioDecoderFailureTest, TypeFromContent) {
    using namespace std::string_view_literals;
    // Takes a string_view because the headers contain zero bytes, at which a plain C string would
    // end.
    const auto bytes = [](std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    // RIFF alone isn't enough, as the AVI case shows: the form name after the size must be WAVE.
    // An MPEG frame starts with eleven set bits: 0xFB begins with 111 and fits, the JPEG's 0xD8
    // begins with 110 and doesn't. The AIFF text is split in two because "\x10A" would be read as
    // one longer hex escape.
    const std::pair<std::vector<std::uint8_t>, AudioType> cases[] = {
        {bytes("RIFF\x24\0\0\0WAVEfmt "sv), AudioType::WAV},
        {bytes("RF64\xff\xff\xff\xffWAVE"sv), AudioType::WAV},
        {bytes("RIFF\x24\0\0\0AVI "sv), AudioType::UNKNOWN},
        {bytes("ID3\x04\0\0"sv), AudioType::MPEG},
        {{0xFF, 0xFB, 0x90, 0x64}, AudioType::MPEG},
        {{0xFF, 0xD8, 0xFF, 0xE0}, AudioType::UNKNOWN}, // a JPEG: no frame sync
        {bytes("OggS\0\x02"sv), AudioType::OGGVORBIS},
        {bytes("FORM\0\0\0\x10"
               "AIFF"sv),
         AudioType::AIFF},
        {bytes("RIF"sv), AudioType::UNKNOWN},
        {{}, AudioType::UNKNOWN},
    };
    for (const auto& [head, type] : cases) EXPECT_EQ(AudioDecoder::TypeFromContent(head), type) << head.size();
}

TEST(AudioDecoderFailureTest, TypeFromExtension) {
    // Case is ignored, and a query or fragment after the name is dropped. A dot in a folder's name
    // doesn't count. AIFF is known by its content only, so its extension gives UNKNOWN.
    const std::pair<const char*, AudioType> cases[] = {
        {"a/b/Click.wav", AudioType::WAV},       {"https://h/x/voice.MP3?sig=1#t", AudioType::MPEG},
        {"x.mpeg", AudioType::MPEG},             {"song.ogg", AudioType::OGGVORBIS},
        {"clip.aiff", AudioType::UNKNOWN},       {"no_extension", AudioType::UNKNOWN},
        {"dir.wav/file", AudioType::UNKNOWN},
    };
    for (auto [path, type] : cases) EXPECT_EQ(AudioDecoder::TypeFromExtension(path), type) << path;
}

} // namespace
} // namespace engine
