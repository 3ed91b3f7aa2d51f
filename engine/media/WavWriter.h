#pragma once
#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace engine {

// A 16-bit PCM WAV file written as its samples come; the header's sizes are filled in
// when it is closed (or destroyed), so a recording of any length needs no buffer.
class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Creates (or empties) the file; false with `error` set when it cannot be written.
    bool Open(const std::string& path, int32_t sampleRate, int32_t channels, std::string& error);
    bool IsOpen() const { return out_.is_open(); }
    // Appends interleaved samples.
    void Write(std::span<const int16_t> samples);
    int32_t sampleRate() const { return sampleRate_; }
    // Frames written so far.
    int64_t frames() const { return channels_ > 0 ? samples_ / channels_ : 0; }
    // Completes the header and closes the file; false when the file could not be written.
    bool Close();

private:
    std::ofstream out_;
    int32_t sampleRate_ = 0;
    int32_t channels_ = 0;
    int64_t samples_ = 0;
};

} // namespace engine
