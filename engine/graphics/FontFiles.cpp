/*
 * Locates font files by name in the system font folder and derives the file names of bold and
 * italic variants. The folder is scanned once, on the first Find, so fonts installed later are not
 * seen until a restart.
 */
#include "engine/graphics/FontFiles.h"

#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace engine::FontFiles {
namespace {

std::unordered_map<std::string, std::string> ScanFontFolder() {
    std::unordered_map<std::string, std::string> byName;
    std::error_code error;
    for (fs::recursive_directory_iterator it("/usr/share/fonts", error), end; !error && it != end; it.increment(error)) {
        // emplace keeps the first path met when two folders hold the same file name.
        if (it->is_regular_file(error)) byName.emplace(it->path().filename().string(), it->path().string());
    }
    return byName;
}

std::vector<std::string> Suffixes(FontStyle style) {
    switch (style) {
    case FontStyle::Bold: return {"-Bold"};
    case FontStyle::Italic: return {"-Oblique", "-Italic"};
    // Tried in order, so bold alone stands in when no slanted bold file exists.
    case FontStyle::BoldAndItalic: return {"-BoldOblique", "-BoldItalic", "-Bold"};
    case FontStyle::Normal: break;
    }
    return {};
}

} // namespace

std::optional<std::string> Find(const std::string& fileName) {
    static const auto byName = ScanFontFolder();
    auto found = byName.find(fileName);
    if (found == byName.end()) return std::nullopt;
    return found->second;
}

std::string StyleVariant(const std::string& regularPath, FontStyle style) {
    fs::path path(regularPath);
    std::string stem = path.stem().string();
    constexpr std::string_view regular = "-Regular";
    // "NotoSans-Regular.ttf" becomes "NotoSans-Bold.ttf", and "DejaVuSans.ttf" becomes
    // "DejaVuSans-Bold.ttf". Normal has no suffixes and returns the path unchanged.
    if (stem.ends_with(regular)) stem.resize(stem.size() - regular.size());
    std::error_code error;
    for (const auto& suffix : Suffixes(style)) {
        fs::path candidate = path.parent_path() / (stem + suffix + path.extension().string());
        if (fs::is_regular_file(candidate, error)) return candidate.string();
    }
    return regularPath;
}

} // namespace engine::FontFiles
