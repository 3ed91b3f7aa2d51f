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
// The data's own header decides its kind, whatever type a caller asks for or a file's name
// says (content links name a WAV file ".mp3" as often as not); data that no header names
// must be the type asked for, where UNKNOWN accepts any readable kind.
// A failure is logged as an error and yields null, never a partial clip.
namespace AudioDecoder {

// The type a file name's extension stands for (".wav", ".mp3"/".mp2"/".mpeg", ".ogg"),
// ignoring case and any URL query or fragment; UNKNOWN for others.
AudioType TypeFromExtension(std::string_view path);

// The kind the data's first bytes show: a RIFF or RF64 "WAVE" header, an ID3 tag or an MPEG
// frame sync, an Ogg page, an AIFF form; UNKNOWN for anything else.
AudioType TypeFromContent(std::span<const std::uint8_t> bytes);

std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, AudioType type, std::string name);

// Reads a file by path or file URL. UNKNOWN takes the type from the extension (where the
// content names none); the clip is
// named after the file without its extension.
std::shared_ptr<AudioClip> DecodeFile(std::string_view pathOrFileUrl, AudioType type = AudioType::UNKNOWN);

} // namespace AudioDecoder
} // namespace engine
