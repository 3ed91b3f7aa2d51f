#include "tools/standin/ContentFiles.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace standin {

bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& folder, std::string_view relative) {
    std::filesystem::path joined = folder;
    std::size_t start = 0;
    while (start <= relative.size()) {
        const std::size_t slash = std::min(relative.find('/', start), relative.size());
        if (!IsPlainName(relative.substr(start, slash - start))) return std::nullopt;
        joined /= std::string(relative.substr(start, slash - start));
        start = slash + 1;
    }
    std::error_code error;
    const auto root = std::filesystem::canonical(folder, error);
    if (error) return std::nullopt;
    const auto resolved = std::filesystem::canonical(joined, error);
    if (error || !std::filesystem::is_regular_file(resolved, error)) return std::nullopt;
    // Inside: the root's segments are a prefix of the file's.
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    if (rootEnd != root.end()) return std::nullopt;
    return resolved;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace standin
