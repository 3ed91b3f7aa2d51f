/*
 * Streams 16-bit samples into a WAV file behind a header that is written twice. Open puts down a
 * header with a data size of 0 to reserve its 44 bytes, Write appends samples and counts them, and
 * Close goes back to overwrite the header with the real sizes. Until Close has run, the file
 * claims to hold no samples.
 */
#include "engine/media/WavWriter.h"

#include <array>
#include <cstring>
#include <limits>

namespace engine {
namespace {

constexpr std::size_t kHeaderBytes = 44;

// Stores the low `bytes` bytes of `value`, lowest first, as RIFF wants on any machine: 44100
// (0xAC44) becomes 44 AC.
void Put(std::array<char, kHeaderBytes>& header, std::size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) header[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// The RIFF header of a PCM file with dataBytes bytes of samples.
std::array<char, kHeaderBytes> Header(int32_t sampleRate, int32_t channels, uint32_t dataBytes) {
    std::array<char, kHeaderBytes> h{};
    std::memcpy(h.data(), "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so 44 - 8 = 36 header bytes are added to the
    // samples.
    Put(h, 4, 36 + dataBytes, 4);
    std::memcpy(h.data() + 8, "WAVEfmt ", 8);
    Put(h, 16, 16, 4); // format chunk size
    Put(h, 20, 1, 2);  // PCM
    Put(h, 22, static_cast<uint32_t>(channels), 2);
    Put(h, 24, static_cast<uint32_t>(sampleRate), 4);
    Put(h, 28, static_cast<uint32_t>(sampleRate * channels * 2), 4); // bytes per second
    Put(h, 32, static_cast<uint32_t>(channels * 2), 2);              // bytes per frame
    Put(h, 34, 16, 2);                                               // bits per sample
    std::memcpy(h.data() + 36, "data", 4);
    Put(h, 40, dataBytes, 4);
    return h;
}

} // namespace

// The result is lost here, so a caller who must know whether the file is complete calls Close
// itself.
WavWriter::~WavWriter() { Close(); }

bool WavWriter::Open(const std::string& path, int32_t sampleRate, int32_t channels, std::string& error) {
    // A file still open gets its final header before the stream moves to the new path.
    Close();
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = "cannot write '" + path + "'";
        return false;
    }
    sampleRate_ = sampleRate;
    channels_ = channels;
    samples_ = 0;
    const auto header = Header(sampleRate, channels, 0);
    out_.write(header.data(), header.size());
    return true;
}

void WavWriter::Write(std::span<const int16_t> samples) {
    if (!out_.is_open()) return;
    // A RIFF file holds at most 4 GiB; what would not fit is left out.
    const auto room = (std::numeric_limits<uint32_t>::max() - kHeaderBytes) / 2 - static_cast<uint64_t>(samples_);
    if (samples.size() > room) samples = samples.first(static_cast<std::size_t>(room));
    for (int16_t sample : samples) {
        const auto value = static_cast<uint16_t>(sample);
        const char bytes[2] = {static_cast<char>(value & 0xff), static_cast<char>(value >> 8)};
        out_.write(bytes, 2);
    }
    samples_ += static_cast<int64_t>(samples.size());
}

bool WavWriter::Close() {
    if (!out_.is_open()) return true;
    const auto header = Header(sampleRate_, channels_, static_cast<uint32_t>(samples_ * 2));
    out_.seekp(0);
    out_.write(header.data(), header.size());
    // Taken before closing, and the stream is checked again afterwards, because close flushes the
    // last buffered bytes and can fail too.
    const bool written = static_cast<bool>(out_);
    out_.close();
    return written && !out_.fail();
}

} // namespace engine
