/*
 * Builds a WAVE file in memory from a clip's float samples. EncodeWav converts them to 16-bit
 * values, and WavFromPcm16 puts the header in front.
 */
#include "foundation/files/WavFile.h"

#include "engine/media/AudioClip.h"

#include <algorithm>
#include <string_view>

namespace Quor::Services {
namespace {

void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    // Lowest byte first, as the format requires: 300 in two bytes gives 44, then 1.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Put(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

} // namespace

std::vector<std::uint8_t> EncodeWav(const engine::AudioClip& clip) {
    std::vector<float> samples(static_cast<std::size_t>(clip.samples()) * static_cast<std::size_t>(clip.channels()));
    // An empty clip skips the read and still yields a valid header with no samples.
    if (!samples.empty()) clip.GetData(samples, 0);
    std::vector<std::uint8_t> pcm;
    pcm.reserve(samples.size() * 2);
    for (float sample : samples) {
        // Both ends are symmetric: -1.0 gives -32767, so -32768 never occurs.
        const auto value = static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        Put(pcm, static_cast<std::uint16_t>(value), 2);
    }
    return WavFromPcm16(static_cast<std::uint32_t>(clip.channels()), static_cast<std::uint32_t>(clip.frequency()), pcm);
}

std::vector<std::uint8_t> WavFromPcm16(std::uint32_t channels, std::uint32_t frequency,
                                       std::span<const std::uint8_t> pcm) {
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size());
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    Put(out, "RIFF");
    // Counts what follows this field: 4 for "WAVE", 24 for the "fmt " chunk, 8 for the "data"
    // chunk's header, then the samples.
    Put(out, 36 + dataBytes, 4);
    Put(out, "WAVE");
    Put(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, channels, 2);
    Put(out, frequency, 4);
    // Stereo at 44100 Hz gives 44100 * 2 * 2 = 176400.
    Put(out, frequency * channels * 2, 4);  // bytes per second
    Put(out, channels * 2, 2);              // bytes per frame
    Put(out, 16, 2);
    Put(out, "data");
    Put(out, dataBytes, 4);
    out.insert(out.end(), pcm.begin(), pcm.end());
    return out;
}

} // namespace Quor::Services
