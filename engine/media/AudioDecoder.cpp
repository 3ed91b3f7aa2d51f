/*
 * Turns encoded audio, from memory or from a local file, into an AudioClip through libsndfile.
 * Both entry points settle the expected type with Effective, open a handle and give it to ReadAll,
 * which checks the container, gathers the samples and closes the handle. Failures go through Fail,
 * which logs the reason and returns null. In-memory data reaches the library through
 * MemoryReader's callbacks, whose user pointer is the reader itself.
 */
#include "engine/media/AudioDecoder.h"

#include "engine/core/Debug.h"
#include "engine/media/FileUrl.h"

#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace engine::AudioDecoder {
namespace {

// A read-only byte range seen through libsndfile's virtual I/O.
struct MemoryReader {
    // A view, not a copy: the caller's bytes must stay alive until the handle is closed.
    std::span<const std::uint8_t> bytes;
    sf_count_t position = 0;

    static MemoryReader& Of(void* user) { return *static_cast<MemoryReader*>(user); }
    static sf_count_t Length(void* user) { return static_cast<sf_count_t>(Of(user).bytes.size()); }
    static sf_count_t Seek(sf_count_t offset, int whence, void* user) {
        MemoryReader& r = Of(user);
        // Any whence other than SEEK_SET and SEEK_CUR counts from the end.
        sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? r.position : Length(user);
        // Clamping keeps position within 0 and Length, so the remainder that Read computes cannot
        // go negative.
        r.position = std::clamp<sf_count_t>(base + offset, 0, Length(user));
        return r.position;
    }
    static sf_count_t Read(void* out, sf_count_t count, void* user) {
        MemoryReader& r = Of(user);
        // Near the end fewer bytes than asked are returned, and 0 at the end itself: with 10 bytes
        // left, a request for 64 yields 10.
        sf_count_t n = std::min(count, Length(user) - r.position);
        if (n > 0) std::memcpy(out, r.bytes.data() + r.position, static_cast<std::size_t>(n));
        r.position += n;
        return n;
    }
    // The handle is opened with SFM_READ, so this only fills the callback table.
    static sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t Tell(void* user) { return Of(user).position; }
};

const char* TypeName(AudioType type) {
    switch (type) {
    case AudioType::WAV: return "WAV";
    case AudioType::MPEG: return "MPEG";
    case AudioType::OGGVORBIS: return "OGGVORBIS";
    case AudioType::AIFF: return "AIFF";
    case AudioType::MOD: return "MOD";
    case AudioType::IT: return "IT";
    case AudioType::S3M: return "S3M";
    case AudioType::XM: return "XM";
    case AudioType::XMA: return "XMA";
    case AudioType::VAG: return "VAG";
    case AudioType::UNKNOWN: break;
    }
    return "UNKNOWN";
}

// Compares the container alone, since the mask strips the sample encoding: 16-bit and float WAV
// files both match WAV. UNKNOWN leaves the switch and accepts whatever the library managed to
// open.
bool Matches(AudioType type, int format) {
    int container = format & SF_FORMAT_TYPEMASK;
    switch (type) {
    case AudioType::WAV: return container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX || container == SF_FORMAT_RF64;
    case AudioType::MPEG: return container == SF_FORMAT_MPEG;
    case AudioType::OGGVORBIS: return container == SF_FORMAT_OGG;
    case AudioType::AIFF: return container == SF_FORMAT_AIFF;
    // No reader here takes the tracker or console formats.
    case AudioType::MOD:
    case AudioType::IT:
    case AudioType::S3M:
    case AudioType::XM:
    case AudioType::XMA:
    case AudioType::VAG: return false;
    case AudioType::UNKNOWN: break;
    }
    return true;
}

std::shared_ptr<AudioClip> Fail(const std::string& name, const std::string& why) {
    Debug::LogError("AudioClip '" + name + "' could not be decoded: " + why);
    return nullptr;
}

// Reads every frame of an opened file into a clip, then closes it.
std::shared_ptr<AudioClip> ReadAll(SNDFILE* file, const SF_INFO& info, AudioType type, const std::string& name) {
    // With no handle to ask, sf_strerror(nullptr) gives the reason the last open failed.
    if (!file) return Fail(name, sf_strerror(nullptr));
    // Closes the handle on every return below, failures included.
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> closer(file, sf_close);
    if (!Matches(type, info.format)) return Fail(name, std::string("the data is not ") + TypeName(type) + " audio");

    std::vector<float> samples;
    std::vector<float> chunk(4096 * static_cast<std::size_t>(info.channels));
    sf_count_t frames = 0;
    // Counts are in frames, not floats, so each insert takes n * channels values. A stereo file of
    // 10000 frames arrives as 4096, 4096 and 1808 frames, giving 20000 floats. The length comes
    // from what was really read, not from info.frames.
    for (sf_count_t n; (n = sf_readf_float(file, chunk.data(), 4096)) > 0; frames += n)
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + n * info.channels);
    // The loop ends the same way at the end of the data and on a read error, so the error state
    // must be asked for before the samples count as complete.
    if (sf_error(file) != SF_ERR_NO_ERROR) return Fail(name, sf_strerror(file));
    if (frames == 0) return Fail(name, "it holds no audio frames");
    // AudioClip counts frames in int32_t; the check must precede the narrowing cast below.
    if (frames > INT32_MAX) return Fail(name, "it is too long");

    auto clip = AudioClip::Create(name, static_cast<int32_t>(frames), info.channels, info.samplerate, false);
    // samples holds exactly frames * channels values, the clip's own size, so the write fills it
    // once without wrapping.
    if (clip) clip->SetData(samples, 0);
    return clip;
}

// The type that counts for the data: its own kind where its header names one.
AudioType Effective(std::span<const std::uint8_t> head, AudioType asked) {
    const AudioType content = TypeFromContent(head);
    return content != AudioType::UNKNOWN ? content : asked;
}

} // namespace

AudioType TypeFromContent(std::span<const std::uint8_t> bytes) {
    const auto at = [&](std::size_t offset, std::string_view text) {
        // The size test comes first, so short or empty input simply fails to match instead of
        // being read past its end.
        return bytes.size() >= offset + text.size() &&
               std::equal(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                          [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
    };
    // Offset 8 skips the four-byte tag and the four-byte size that follows it.
    if ((at(0, "RIFF") || at(0, "RF64")) && at(8, "WAVE")) return AudioType::WAV;
    // An MPEG frame starts with eleven set bits: all of the first byte and the top three of the
    // second. FF FB passes, since FB & E0 is E0.
    if (at(0, "ID3") || (bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0)) return AudioType::MPEG;
    if (at(0, "OggS")) return AudioType::OGGVORBIS;
    if (at(0, "FORM") && (at(8, "AIFF") || at(8, "AIFC"))) return AudioType::AIFF;
    return AudioType::UNKNOWN;
}

AudioType TypeFromExtension(std::string_view path) {
    // The query or fragment is cut off first, or it would end up in the extension: "a/b.MP3?x=1"
    // becomes "a/b.MP3", then ".mp3".
    path = path.substr(0, path.find_first_of("?#"));
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".wav") return AudioType::WAV;
    if (extension == ".mp3" || extension == ".mp2" || extension == ".mpeg") return AudioType::MPEG;
    if (extension == ".ogg") return AudioType::OGGVORBIS;
    return AudioType::UNKNOWN;
}

std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, AudioType type, std::string name) {
    // reader and io live on this stack frame, which is enough because ReadAll closes the handle
    // before it returns.
    MemoryReader reader{bytes};
    SF_VIRTUAL_IO io{MemoryReader::Length, MemoryReader::Seek, MemoryReader::Read, MemoryReader::Write,
                     MemoryReader::Tell};
    SF_INFO info{};
    // ReadAll takes info by reference, so it sees what the open call wrote whichever argument is
    // evaluated first.
    return ReadAll(sf_open_virtual(&io, SFM_READ, &info, &reader), info, Effective(bytes, type), name);
}

std::shared_ptr<AudioClip> DecodeFile(std::string_view pathOrFileUrl, AudioType type) {
    std::optional<std::string> path = LocalPathFromUrl(pathOrFileUrl);
    if (!path) return Fail(std::string(pathOrFileUrl), "only local files are read");
    if (type == AudioType::UNKNOWN) type = TypeFromExtension(*path);
    // Twelve bytes cover the longest test in TypeFromContent, four characters at offset 8.
    std::vector<std::uint8_t> head(12);
    std::ifstream in(*path, std::ios::binary);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    // Trimmed to what was read. A file that cannot be opened leaves head empty, so the type stands
    // as it was and sf_open reports the failure.
    head.resize(static_cast<std::size_t>(in.gcount()));
    type = Effective(head, type);
    SF_INFO info{};
    return ReadAll(sf_open(path->c_str(), SFM_READ, &info), info, type, std::filesystem::path(*path).stem().string());
}

} // namespace engine::AudioDecoder
