/*
 * Turns a media location into a local path or into nothing, decoding percent escapes only behind
 * "file:", so that a plain path such as "a%20b.mp4" keeps its percent sign.
 */
#include "engine/media/FileUrl.h"

#include "engine/text/Strings.h"

#include <cctype>

namespace engine {
namespace {

std::string PercentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int high = -1, low = -1;
        if (text[i] == '%' && i + 2 < text.size()) {
            high = HexDigitValue(text[i + 1]);
            low = HexDigitValue(text[i + 2]);
        }
        // An escape cut short or without two hex digits stays as written: "%20" gives a space (2 *
        // 16 + 0 = 32), while "%2" at the end stays "%2".
        if (high >= 0 && low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// `prefix` must be given in lower case, since only `text` is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

} // namespace

std::optional<std::string> LocalPathFromUrl(std::string_view location) {
    if (StartsWithNoCase(location, "file:")) {
        std::string_view rest = location.substr(5);
        if (rest.starts_with("//")) {
            rest.remove_prefix(2);
            // Nine characters go, not ten, so that the path keeps its leading slash:
            // "localhost/a.mp4" leaves "/a.mp4".
            if (StartsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
            else if (!rest.starts_with('/')) return std::nullopt; // a file on another host
        }
        return PercentDecoded(rest);
    }
    if (location.find("://") != std::string_view::npos) return std::nullopt;
    return std::string(location);
}

} // namespace engine
