/*
 * Names stored assets by kind and decides how well a requested name fits a stored path. BestMatch
 * walks the candidate names, drops those whose KindOf is outside the wanted set, and ranks the
 * rest through MatchRank, which compares both the full path and the form WithoutExtension leaves.
 * It is all plain text work on the arguments: no file is opened and no state is kept between
 * calls.
 */
#include "engine/bundles/AssetKind.h"

#include "engine/text/Strings.h"

#include <array>
#include <utility>

namespace engine::AssetNames {
namespace {

constexpr std::array<std::string_view, 2> kCompoundExtensions = {".controller.json", ".asset.json"};

// KindOf takes the first extension that fits, so the compound ones must stay ahead of ".json":
// "menu.asset.json" is Data here, but would be Text if ".json" came first.
constexpr std::array<std::pair<std::string_view, AssetKind>, 13> kExtensions = {{
    {".controller.json", AssetKind::Controller},
    {".asset.json", AssetKind::Data},
    {".png", AssetKind::Picture},
    {".jpg", AssetKind::Picture},
    {".jpeg", AssetKind::Picture},
    {".wav", AssetKind::Sound},
    {".mp3", AssetKind::Sound},
    {".ogg", AssetKind::Sound},
    {".ttf", AssetKind::Font},
    {".otf", AssetKind::Font},
    {".txt", AssetKind::Text},
    {".json", AssetKind::Text},
    {".csv", AssetKind::Text},
}};

std::string Normalized(std::string_view requested) {
    std::string out = ToLowerInvariant(Replace(requested, "\\", "/"));
    std::size_t start = out.find_first_not_of('/');
    return start == std::string::npos ? std::string() : out.substr(start);
}

// The tail has to start right after a "/": "icon.png" fits "ui/icon.png" but not "ui/bigicon.png".
// A tail as long as the whole path is refused, which also keeps the index from going below zero.
bool EndsWithStep(std::string_view path, std::string_view tail) {
    return path.size() > tail.size() && path.ends_with(tail) && path[path.size() - tail.size() - 1] == '/';
}

} // namespace

AssetKind KindOf(std::string_view fileName) {
    for (const auto& [extension, kind] : kExtensions)
        if (EndsWith(fileName, extension, StringComparison::OrdinalIgnoreCase) && fileName.size() > extension.size())
            return kind;
    return AssetKind::Other;
}

std::string_view WithoutExtension(std::string_view name) {
    for (std::string_view extension : kCompoundExtensions)
        if (name.size() > extension.size() && EndsWith(name, extension, StringComparison::OrdinalIgnoreCase))
            return name.substr(0, name.size() - extension.size());
    std::size_t slash = name.rfind('/');
    std::size_t stepStart = slash == std::string_view::npos ? 0 : slash + 1;
    std::size_t dot = name.rfind('.');
    // A dot in an earlier step, or one that starts the last step, is no extension: "v1.2/readme"
    // and "ui/.hidden" come back whole.
    if (dot == std::string_view::npos || dot <= stepStart) return name;
    return name.substr(0, dot);
}

std::string BaseName(std::string_view path) {
    std::string_view bare = WithoutExtension(path);
    std::size_t slash = bare.rfind('/');
    return std::string(slash == std::string_view::npos ? bare : bare.substr(slash + 1));
}

int MatchRank(std::string_view entry, std::string_view requested, bool allowTail) {
    std::string wanted = Normalized(requested);
    if (wanted.empty()) return -1;
    std::string whole = ToLowerInvariant(entry);
    // A view into `whole`, which therefore has to outlive it.
    std::string_view bare = WithoutExtension(whole);
    if (wanted == whole) return 0;
    if (wanted == bare) return 1;
    if (!allowTail) return -1;
    if (EndsWithStep(whole, wanted)) return 2;
    if (EndsWithStep(bare, wanted)) return 3;
    return -1;
}

std::optional<std::size_t> BestMatch(const std::vector<std::string>& names, std::string_view requested,
                                     AssetKinds kinds, bool allowTail) {
    std::optional<std::size_t> best;
    // One above the worst rank, so any match beats it. The strict comparison below keeps the
    // earlier name on a tie, and rank 0 ends the loop.
    int bestRank = 4;
    for (std::size_t i = 0; i < names.size() && bestRank > 0; ++i) {
        if (!HasKind(kinds, KindOf(names[i]))) continue;
        int rank = MatchRank(names[i], requested, allowTail);
        if (rank >= 0 && rank < bestRank) {
            best = i;
            bestRank = rank;
        }
    }
    return best;
}

} // namespace engine::AssetNames
