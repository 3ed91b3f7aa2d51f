#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What an asset file holds, told by its extension (ignoring case).
enum class AssetKind : std::uint8_t {
    Picture = 1,     // .png .jpg .jpeg
    Sound = 2,       // .wav .mp3 .ogg
    Font = 4,        // .ttf .otf
    Text = 8,        // .txt .json .csv
    Controller = 16, // .controller.json
    Data = 32,       // .asset.json
    Other = 64,
};

// A set of kinds, as a mask of their values.
using AssetKinds = std::uint8_t;
constexpr AssetKinds kAnyAssetKind = 0x7f;

template <typename... Kinds>
constexpr AssetKinds KindSet(Kinds... kinds) {
    return static_cast<AssetKinds>((0 | ... | static_cast<AssetKinds>(kinds)));
}
constexpr bool HasKind(AssetKinds set, AssetKind kind) { return (set & static_cast<AssetKinds>(kind)) != 0; }

namespace AssetNames {

AssetKind KindOf(std::string_view fileName);

// The name without its extension: a compound asset extension (".controller.json",
// ".asset.json") goes whole, otherwise the last extension of the last step.
std::string_view WithoutExtension(std::string_view name);

// The last "/"-separated step of a path without its extension: "fonts/English.asset.json" gives "English".
std::string BaseName(std::string_view path);

// How well `requested` names the asset stored as `entry` (a "/"-separated path),
// ignoring ASCII letter case: 0 the whole path, 1 the path without extension, and,
// when `allowTail`, 2 a trailing part of the path (e.g. the file name), 3 a trailing
// part without extension; -1 when it does not name it. Lower is better. Backslashes
// and a leading "/" in `requested` are taken as written with "/".
int MatchRank(std::string_view entry, std::string_view requested, bool allowTail);

// The index of the name of one of the kinds that `requested` names best (the first
// of the best); empty when it names none.
std::optional<std::size_t> BestMatch(const std::vector<std::string>& names, std::string_view requested,
                                     AssetKinds kinds, bool allowTail);

} // namespace AssetNames
} // namespace engine
