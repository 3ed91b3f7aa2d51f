/*
 * Supplies the media tests with input: samples are made in memory, then laid out by hand as WAV
 * bytes or encoded through libsndfile, and raw bytes go to and from disk. Both audio routes take
 * interleaved floats, so what Sine returns fits either one.
 */
#include "tests/engine/media/MediaTestFiles.h"

#include "tests/support/TestFiles.h"

#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace media_test {
namespace {

// Low byte first by shifting, so the host's byte order doesn't matter: 16000 in 4 bytes comes out
// as 80 3E 00 00.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Exactly four characters are read, hence the space that fills up "fmt ".
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

} // namespace

std::vector<float> Sine(int32_t frames, int32_t channels, int32_t rate, float hz, float amplitude) {
    std::vector<float> out;
    for (int32_t i = 0; i < frames; ++i) {
        // The phase comes from the frame index and not from a running sum, so rounding errors
        // don't build up over long clips.
        float value = amplitude * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / rate);
        out.insert(out.end(), static_cast<std::size_t>(channels), value);
    }
    return out;
}

std::vector<std::uint8_t> WavBytes(const std::vector<float>& interleaved, int32_t channels, int32_t rate) {
    auto dataSize = static_cast<std::uint32_t>(interleaved.size() * 2);
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    // The RIFF size counts what follows its own field: 4 bytes of WAVE, 24 of the fmt chunk and 8
    // of the data header make 36.
    PutLittleEndian(out, 36 + dataSize, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2); // PCM
    PutLittleEndian(out, static_cast<std::uint32_t>(channels), 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame: stereo at 32000 Hz gives 128000 and 4.
    PutLittleEndian(out, static_cast<std::uint32_t>(rate * channels * 2), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(channels * 2), 2);
    PutLittleEndian(out, 16, 2);
    PutTag(out, "data");
    PutLittleEndian(out, dataSize, 4);
    // Samples must stay within -1..1 to fit 16 bits; 0.5 becomes 16384.
    for (float sample : interleaved)
        PutLittleEndian(out, static_cast<std::uint16_t>(static_cast<int16_t>(std::lround(sample * 32767.0f))), 2);
    return out;
}

void EncodeFile(const std::filesystem::path& path, const std::vector<float>& interleaved, int32_t channels,
                int32_t rate, int format) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // With no handle to ask, a null argument fetches the error of the failed open.
    if (!file) throw std::runtime_error(std::string("cannot encode test audio: ") + sf_strerror(nullptr));
    // The count is in frames, not samples, hence the division by channels.
    sf_writef_float(file, interleaved.data(), static_cast<sf_count_t>(interleaved.size() / channels));
    sf_close(file);
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path DataFolder() { return testing_support::TestFile("engine/media/data"); }

std::string TinyVideo() { return (DataFolder() / "tiny_1s_32x32.mp4").string(); }

TempFolder::TempFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("media_test_" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor,
    // which would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace media_test
