#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The local path a media location names: a plain path as it is, "file://" and "file:" URLs
// without their scheme (a "localhost" host allowed) and with percent escapes decoded.
// Empty for any other scheme ("http://...") or a file URL naming another host: media here
// is only read from local files.
std::optional<std::string> LocalPathFromUrl(std::string_view location);

} // namespace engine
