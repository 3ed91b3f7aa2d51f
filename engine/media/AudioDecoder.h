#pragma once
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Kinds of encoded audio the decoder is asked for.
// The audio kinds a request or a decode can name. The tracker formats (MOD, IT, S3M, XM)
// and the console formats (XMA, VAG) are named but not read: decoding them fails.
enum class AudioType { UNKNOWN, WAV, MPEG, OGGVORBIS, AIFF, MOD, IT, S3M, XM, XMA, VAG };

// Decodes encoded audio (WAV, MP3, Ogg Vorbis and what else libsndfile reads) into clips.
// A known type must match what the data turns out to be; UNKNOWN accepts any readable kind.
// A failure is logged as an error and yields null, never a partial clip.
namespace AudioDecoder {

// The type a file name's extension stands for (".wav", ".mp3"/".mp2"/".mpeg", ".ogg"),
// ignoring case and any URL query or fragment; UNKNOWN for others.
AudioType TypeFromExtension(std::string_view path);

std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, AudioType type, std::string name);

// Reads a file by path or file URL. UNKNOWN takes the type from the extension; the clip is
// named after the file without its extension.
std::shared_ptr<AudioClip> DecodeFile(std::string_view pathOrFileUrl, AudioType type = AudioType::UNKNOWN);

} // namespace AudioDecoder
} // namespace engine
