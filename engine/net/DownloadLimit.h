#pragma once
#include <cstdint>
#include <string>

namespace engine {

// What a download's body becomes, which sets the most bytes it may have.
enum class DownloadKind { Picture, Sound, Video, Other };

// The size bound of a body of that kind in bytes: the build setting
// "download_limit_picture", "download_limit_sound", "download_limit_video" or
// "download_limit_other" (a positive whole number), else the built-in default
// of that setting (16, 32, 512 and 64 MiB).
std::uint64_t DownloadLimit(DownloadKind kind);
// The name of the setting that holds the bound of that kind.
std::string DownloadLimitKey(DownloadKind kind);

} // namespace engine
