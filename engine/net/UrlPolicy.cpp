#include "engine/net/UrlPolicy.h"

#include "engine/core/Debug.h"
#include "engine/files/Files.h"
#include "engine/files/Resources.h"
#include "engine/text/Strings.h"

#include <curl/curl.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The scheme and the decoded path of a URL as libcurl reads it (a URL without
// a scheme gets the one libcurl would guess); nothing when it cannot read it.
struct UrlParts {
    std::string scheme;
    std::string path;
};

std::optional<std::string> Part(CURLU* url, CURLUPart part, unsigned int flags) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return std::nullopt;
    std::string value = text;
    curl_free(text);
    return value;
}

std::optional<UrlParts> Parse(const std::string& text) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_GUESS_SCHEME) !=
                    CURLUE_OK)
        return std::nullopt;
    auto scheme = Part(url.get(), CURLUPART_SCHEME, 0);
    auto path = Part(url.get(), CURLUPART_PATH, CURLU_URLDECODE);
    if (!scheme) return std::nullopt;
    return UrlParts{ToLowerInvariant(*scheme), path.value_or("")};
}

bool Inside(const fs::path& file, const fs::path& root) {
    if (root.empty()) return false;
    std::error_code error;
    const fs::path base = fs::weakly_canonical(fs::absolute(root, error), error);
    if (error) return false;
    const fs::path relative = file.lexically_relative(base);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

// A regular file, or one not there yet, inside the data folder or the built-in
// resources once every link on its way is followed.
bool IsOwnFile(const std::string& path) {
    std::error_code error;
    const fs::path file = fs::weakly_canonical(fs::path(path), error);
    if (error || !file.is_absolute()) return false;
    if (fs::exists(file, error) && !fs::is_regular_file(file, error)) return false;
    return Inside(file, Files::DataRoot()) || Inside(file, Resources::Root());
}

} // namespace

std::string AllowedProtocols(const std::string& url) {
    const std::optional<UrlParts> parts = Parse(url);
    // libcurl refuses what it cannot read on its own, naming the fault.
    if (!parts || parts->scheme == "http" || parts->scheme == "https") return "http,https";
    if (parts->scheme == "file" && IsOwnFile(parts->path)) return "file";
    Debug::LogWarning("WebRequest: refused URL scheme '" + parts->scheme + "'" +
                      (parts->scheme == "file" ? " outside the app's own files" : "") + ": " + url);
    return "http,https";
}

} // namespace engine
