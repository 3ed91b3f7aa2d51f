#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The app's built-in resources: the files of its assets folder, looked up by
// a "/"-separated name. Every step of the name is matched ignoring ASCII letter
// case, and the last step may leave out the file's extension, as built-in
// resources are usually named: "Config/Foo" finds assets/config/foo.json.
// A file whose whole name matches wins over one matched without extension;
// among several files that differ only in extension (or in case) the first in
// bytewise order of names is taken. Names with ".." steps find nothing.
namespace engine::Resources {

// The assets folder. By default the folder "assets" beside the executable, or
// when there is none, the assets folder of the source tree.
void SetRoot(const std::filesystem::path& root);
const std::filesystem::path& Root();

std::optional<std::filesystem::path> Find(std::string_view name);
// The folder of that name, matched the same way; an empty name is the root itself.
std::optional<std::filesystem::path> FindFolder(std::string_view name);
std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name);
std::optional<std::string> ReadText(std::string_view name);

} // namespace engine::Resources
