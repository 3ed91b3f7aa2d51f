/*
 * Turns book ids and links into names and folders for the local book cache. Each name must pass
 * IsSafeName, and one that fails yields nothing or an empty string rather than a corrected name.
 * ClearBookFolder takes a path apart again and repeats the check, since it is handed a plain
 * string.
 */
#include "stories/books/BookCache.h"

#include "foundation/files/Services.h"

#include "engine/core/Debug.h"
#include "engine/files/Files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace ESL::BookCache {

namespace {

// The cast keeps bytes above 127 non-negative, as std::isalnum requires.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '.'; }

// The last path segment of a link, without its query or fragment.
std::string_view LastSegment(std::string_view url) {
    // With neither mark present both finds give npos and the whole link stays. Cutting first keeps
    // a slash inside a query from counting as the last path separator.
    url = url.substr(0, std::min(url.find('?'), url.find('#')));
    const auto slash = url.rfind('/');
    return slash == std::string_view::npos ? url : url.substr(slash + 1);
}

} // namespace

bool IsSafeName(std::string_view name) {
    // all_of is true for an empty range, so emptiness is tested on its own.
    return !name.empty() && name != "." && name != ".." && std::all_of(name.begin(), name.end(), IsNameChar);
}

std::optional<std::string> GetBookIdPath(std::string_view bookId) {
    if (!IsSafeName(bookId)) {
        engine::Debug::LogError("Refused the book id \"" + std::string(bookId) + "\" as a folder name");
        return std::nullopt;
    }
    return std::string(kRoot) + std::string(bookId) + "/";
}

bool ClearBookFolder(std::string_view bookPath) {
    // A path outside kRoot gives an empty id, which IsSafeName then refuses.
    std::string_view bookId = bookPath.starts_with(kRoot) ? bookPath.substr(kRoot.size()) : std::string_view{};
    if (bookId.ends_with('/')) bookId.remove_suffix(1);
    const auto root = Quor::Services::ResolvePath(kRoot, "");
    std::optional<std::filesystem::path> folder;
    if (root && IsSafeName(bookId)) {
        std::filesystem::path rootFolder = root->lexically_normal();
        // A root ending in a slash has an empty last element; parent_path drops it, so the
        // comparison below starts from the folder itself.
        if (!rootFolder.has_filename()) rootFolder = rootFolder.parent_path();
        folder = engine::Files::ResolveUnder(rootFolder, std::string(bookId));
        // The guard's answer must be one folder directly inside the root, never the root itself.
        if (folder && folder->lexically_relative(rootFolder) != std::filesystem::path(bookId)) folder.reset();
    }
    if (!folder) {
        engine::Debug::LogError("Refused to clear \"" + std::string(bookPath) + "\": not a book folder");
        return false;
    }
    Quor::Services::DeleteDirectory(*folder);
    return true;
}

std::string GetFileNameWithUrl(std::string_view url) {
    const std::string_view segment = LastSegment(url);
    const std::string name(segment.substr(0, segment.find('.')));
    return IsSafeName(name) ? name : std::string{};
}

std::string PictureFileName(std::string_view url) {
    if (url.empty()) return {};
    const std::string name = Quor::Services::URLCompareFull(url).second;
    return IsSafeName(name) ? name : std::string{};
}

} // namespace ESL::BookCache
