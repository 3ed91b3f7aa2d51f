#include "engine/net/DownloadLimit.h"

#include "engine/app/BuildSettings.h"
#include "engine/json/JsonValue.h"

namespace engine {
namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;

struct Bound {
    const char* key;
    std::uint64_t fallback;
};

// The defaults leave room above what the content holds: a picture of 16 MiB is
// already a 4096 x 4096 PNG; 32 MiB of sound are three minutes of CD-quality
// WAV (the longest background music); 512 MiB of video are a twenty-minute
// lesson at 720p; 64 MiB hold any JSON or text answer and the font bundles.
Bound BoundOf(DownloadKind kind) {
    switch (kind) {
    case DownloadKind::Picture: return {"download_limit_picture", 16 * kMiB};
    case DownloadKind::Sound: return {"download_limit_sound", 32 * kMiB};
    case DownloadKind::Video: return {"download_limit_video", 512 * kMiB};
    case DownloadKind::Other: break;
    }
    return {"download_limit_other", 64 * kMiB};
}

} // namespace

std::uint64_t DownloadLimit(DownloadKind kind) {
    const Bound bound = BoundOf(kind);
    const JsonValue& value = BuildSettings::All().value(bound.key, JsonValue());
    return value.is_number_unsigned() && value.get<std::uint64_t>() > 0 ? value.get<std::uint64_t>() : bound.fallback;
}

std::string DownloadLimitKey(DownloadKind kind) { return BoundOf(kind).key; }

} // namespace engine
