#include "engine/files/Resources.h"

#include "engine/core/EngineServices.h"
#include "engine/text/Strings.h"

#include "engine/files/Files.h"

#include <algorithm>
#include <cctype>

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

fs::path DefaultRoot() {
    std::error_code ec;
    fs::path besideExecutable = fs::read_symlink("/proc/self/exe", ec).parent_path() / "assets";
    if (!ec && fs::is_directory(besideExecutable, ec)) return besideExecutable;
    return ENGINE_SOURCE_ASSETS_DIR;
}

fs::path& RootSlot() {
    static fs::path root = DefaultRoot();
    return root;
}

// A new engine reads its built-in resources from the default folder again.
[[maybe_unused]] const bool resourcesRegistered =
    EngineServices::Register({.name = "Resources", .order = 0, .reset = [] { RootSlot() = DefaultRoot(); }});

// The entry of `folder` named `step` ignoring case: an exact-name match first,
// then (for files, when allowed) a match of the name without its extension.
std::optional<fs::path> MatchStep(const fs::path& folder, std::string_view step, bool wantFile) {
    std::optional<fs::path> withoutExtension;
    for (const std::string& name : Files::List(folder)) {
        fs::path entry = folder / name;
        std::error_code ec;
        bool isFile = fs::is_regular_file(entry, ec);
        if (wantFile ? !isFile : !fs::is_directory(entry, ec)) continue;
        if (Equals(name, step, StringComparison::OrdinalIgnoreCase)) return entry;
        if (wantFile && !withoutExtension && Equals(fs::path(name).stem().string(), step, StringComparison::OrdinalIgnoreCase))
            withoutExtension = entry;
    }
    return withoutExtension;
}

// Follows the steps of the name from the root; the last one names a file or a folder.
std::optional<fs::path> Walk(std::string_view name, bool wantFile) {
    std::vector<std::string_view> steps;
    for (std::size_t start = 0; start <= name.size();) {
        std::size_t end = std::min(name.find('/', start), name.size());
        std::string_view step = name.substr(start, end - start);
        if (step == "..") return std::nullopt;
        if (!step.empty() && step != ".") steps.push_back(step);
        start = end + 1;
    }
    if (steps.empty() && wantFile) return std::nullopt;
    fs::path current = Root();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        auto next = MatchStep(current, steps[i], wantFile && i + 1 == steps.size());
        if (!next) return std::nullopt;
        current = *next;
    }
    return current;
}

} // namespace

void SetRoot(const fs::path& root) { RootSlot() = root; }
const fs::path& Root() { return RootSlot(); }

std::optional<fs::path> Find(std::string_view name) { return Walk(name, true); }

std::optional<fs::path> FindFolder(std::string_view name) {
    auto folder = Walk(name, false);
    std::error_code ec;
    return folder && fs::is_directory(*folder, ec) ? folder : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name) {
    auto path = Find(name);
    return path ? Files::ReadBytes(*path) : std::nullopt;
}

std::optional<std::string> ReadText(std::string_view name) {
    auto path = Find(name);
    return path ? Files::ReadText(*path) : std::nullopt;
}

} // namespace engine::Resources
