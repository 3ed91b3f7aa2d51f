#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

// A file of a folder named by a relative path that a request gave. Each segment is a
// plain name (letters, digits, '_', '-' and '.', not starting with '.'), so an absolute
// path, "..", an empty segment or a backslash never passes; the file must exist and,
// with every symbolic link resolved, still lie inside the folder. Nothing otherwise.
std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& folder, std::string_view relative);

// Whether a text is one plain segment as above (an id or a type a route takes).
bool IsPlainName(std::string_view name);

// The whole file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

} // namespace standin
