#pragma once
#include <optional>
#include <string>
#include <string_view>

// The folders the storybooks keep on the device: one a book under
// "Resources/Save/BookInfo/" of the data folder. A book id or a file name
// taken from a link becomes part of a path only when it is a safe name, and
// every delete stays inside the root through the engine's path guard.
namespace ESL::BookCache {

inline constexpr std::string_view kRoot = "Resources/Save/BookInfo/";

// Letters, digits, "-", "_" and "." only, and neither "." nor ".." alone.
bool IsSafeName(std::string_view name);

// "Resources/Save/BookInfo/<id>/", nothing (with a logged error) for an unsafe id.
std::optional<std::string> GetBookIdPath(std::string_view bookId);

// Empties a book's folder (a path GetBookIdPath gave); refuses, with a logged
// error, any path that is not one book folder inside the root.
bool ClearBookFolder(std::string_view bookPath);

// The cache name of a narration: the link's last segment up to its first "."
// ("…/page01.final.mp3" gives "page01"); empty when that is no safe name.
std::string GetFileNameWithUrl(std::string_view url);

// The cache file name of a picture (the file-name half of URLCompareFull);
// empty when that is no safe name.
std::string PictureFileName(std::string_view url);

} // namespace ESL::BookCache
