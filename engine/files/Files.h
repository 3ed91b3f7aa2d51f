#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files of the app's data folder and of any other local folder. Every function
// takes an explicit path; DataRoot() is the folder the app keeps its data in.
// Failures come back as false or an empty optional, never as an exception.
namespace engine::Files {

namespace fs = std::filesystem;

// The data folder. Empty until set (the application sets it at start).
void SetDataRoot(const fs::path& root);
const fs::path& DataRoot();

// Joins two path texts with "/", adding it only where neither side has one:
// Combine("a", "b") and Combine("a/", "b") and Combine("a", "/b") are "a/b".
// An empty side yields the other one unchanged.
std::string Combine(std::string_view first, std::string_view second);

// Resolves a relative path under root. Absolute paths and paths whose ".."
// steps leave root are refused, so server-supplied names cannot reach outside:
// "a/b/../c" gives root/a/c, "../x", "/etc/x" and "a/../../x" give nothing.
std::optional<fs::path> ResolveUnder(const fs::path& root, const fs::path& relative);
// Whether a name from outside can become one file or folder directly inside another:
// not empty, no "/" or "\\", not "." or "..", no NUL (so never absolute either).
bool IsSafeName(std::string_view name);

// Creates the folder and its missing parents. True when it exists afterwards.
bool CreateFolder(const fs::path& folder);
// Deletes the folder with everything in it; a missing folder is no error.
bool DeleteFolder(const fs::path& folder);
// Deletes everything inside the folder and keeps the folder itself.
bool DeleteFolderContents(const fs::path& folder);

bool FileExists(const fs::path& file);
bool FolderExists(const fs::path& folder);
// Deletes a file; a missing file is no error.
bool DeleteFile(const fs::path& file);
std::optional<std::int64_t> FileSize(const fs::path& file);
// Names of the files and folders directly inside the folder, sorted bytewise.
std::vector<std::string> List(const fs::path& folder);

std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& file);
std::optional<std::string> ReadText(const fs::path& file);
// Atomic writes: the content goes to a temporary file in the same folder,
// which is flushed to disk and then renamed over the target, so readers and
// crashes never see a half-written file. The folder must exist. `mode` is the
// new file's permission bits (before the process's umask).
bool WriteBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes, fs::perms mode = fs::perms(0644));
bool WriteText(const fs::path& file, std::string_view text, fs::perms mode = fs::perms(0644));
// A save for the end of the frame (FrameEnd): the file gets the text of its last
// save in the frame, in one atomic write as WriteText makes it, so that a file
// saved several times in a frame is written and flushed once. Until then these
// functions answer for the file as if it were written (ReadText, ReadBytes,
// FileExists, FileSize, List); deleting it, or its folder, drops the save. A
// write that fails at the end of the frame is logged as an error. Without an
// engine the file is written at once, with WriteText's result; otherwise false
// only when the folder is missing.
bool SaveText(const fs::path& file, std::string_view text, fs::perms mode = fs::perms(0644));

// A fresh, unused name beside `file` for writing it before a rename.
fs::path TemporaryPathFor(const fs::path& file);

} // namespace engine::Files
