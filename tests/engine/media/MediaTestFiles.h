#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace media_test {

// Interleaved frames of a sine at `hz` with the same value on every channel.
std::vector<float> Sine(int32_t frames, int32_t channels, int32_t rate, float hz, float amplitude = 0.5f);

// A 16-bit PCM WAV file's bytes holding the interleaved samples.
std::vector<std::uint8_t> WavBytes(const std::vector<float>& interleaved, int32_t channels, int32_t rate);

// Encodes samples into a file of the given libsndfile format (MP3, Ogg Vorbis, ...).
void EncodeFile(const std::filesystem::path& path, const std::vector<float>& interleaved, int32_t channels,
                int32_t rate, int format);

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// The folder of the committed fixture files.
std::filesystem::path DataFolder();

// The committed fixture video: 10 frames of 32 x 32 at 10 fps with a mono audio track.
std::string TinyVideo();

// A fresh folder under the system's temporary folder, removed with its contents at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace media_test
