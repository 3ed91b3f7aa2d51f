/*
 * Reads, writes, lists and deletes files, and holds text saves back until the end of the frame.
 * SaveText puts the text in a map by normal path, and WritePending later takes it out and writes
 * it. Until then the file queries, reads and listings take account of that map, so callers see the
 * new text, and deletes drop what waits there. Writes fill a temporary file first and then rename
 * it over the target.
 */
#include "engine/files/Files.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameEnd.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <unistd.h>

namespace engine::Files {
namespace {

// Built on first use, so it does not depend on the order in which other files' statics are set up.
fs::path& Root() {
    static fs::path root;
    return root;
}

// Writes all bytes to a new file (never an existing one), flushed to disk.
bool WriteNewFile(const fs::path& file, const char* data, std::size_t size, fs::perms mode) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) return false;
    bool ok = true;
    while (ok && size > 0) {
        ssize_t n = ::write(fd, data, size);
        // Interrupted by a signal before any byte was written: try the same range again.
        if (n < 0 && errno == EINTR) continue;
        // A write may take fewer bytes than asked: if 4096 of 10000 go out, the next round
        // continues with the other 5904.
        ok = n > 0;
        if (ok) {
            data += n;
            size -= static_cast<std::size_t>(n);
        }
    }
    // The calls stand before "&& ok" so that both run even after a failed write. The descriptor is
    // closed either way, and an error that shows up only here still makes the result false.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    return ok;
}

// The temporary lies beside the target, so the rename stays in one folder and replaces the file in
// one step: a reader finds the old content or the new, never a part. On failure the target stays
// as it was.
bool WriteAtomically(const fs::path& file, const char* data, std::size_t size, fs::perms mode) {
    fs::path temporary = TemporaryPathFor(file);
    std::error_code ec;
    if (WriteNewFile(temporary, data, size, mode)) {
        fs::rename(temporary, file, ec);
        if (!ec) return true;
    }
    fs::remove(temporary, ec);
    return false;
}

// The saves waiting for the end of the frame, by the file's normal path.
struct PendingSave {
    std::string text;
    fs::perms mode;
};

std::map<std::string, PendingSave>& PendingSaves() {
    static std::map<std::string, PendingSave> pending;
    return pending;
}

// Gives the spellings of a path one key: "saves/./a" and "saves/b/../a" both become "saves/a".
// Normalising keeps a trailing slash, so it is cut here, except for "/" itself. The disk is not
// consulted, so a relative and an absolute path to one file have different keys.
std::string Key(const fs::path& file) {
    std::string key = file.lexically_normal().string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

const PendingSave* FindPending(const fs::path& file) {
    const auto& pending = PendingSaves();
    if (pending.empty()) return nullptr;
    auto it = pending.find(Key(file));
    return it == pending.end() ? nullptr : &it->second;
}

void DropPendingUnder(const fs::path& folder) {
    auto& pending = PendingSaves();
    // The slash keeps siblings out: "saves/" matches "saves/a" but not "saves2/a".
    const std::string prefix = Key(folder) + "/";
    std::erase_if(pending, [&](const auto& entry) { return entry.first.starts_with(prefix); });
}

void WritePending(const std::string& key) {
    auto& pending = PendingSaves();
    auto it = pending.find(key);
    if (it == pending.end()) return; // deleted meanwhile
    // Taken out before the write, so a save that fails is logged and not tried again, and reads go
    // back to what is on disk.
    PendingSave save = std::move(it->second);
    pending.erase(it);
    if (!WriteAtomically(key, save.text.data(), save.text.size(), save.mode))
        Debug::LogError("Files: saving " + key + " failed");
}

} // namespace

void SetDataRoot(const fs::path& root) { Root() = root; }
const fs::path& DataRoot() { return Root(); }

std::string Combine(std::string_view first, std::string_view second) {
    if (first.empty()) return std::string(second);
    if (second.empty()) return std::string(first);
    std::string joined(first);
    if (first.back() != '/' && second.front() != '/') joined += '/';
    joined += second;
    return joined;
}

std::optional<fs::path> ResolveUnder(const fs::path& root, const fs::path& relative) {
    if (relative.has_root_path()) return std::nullopt;
    fs::path normal = relative.lexically_normal();
    // After normalising a relative path, ".." can remain only at the front, so testing the first
    // part is enough: "a/../../b" becomes "../b" and is refused, while "a/../b" becomes "b".
    if (!normal.empty() && *normal.begin() == "..") return std::nullopt;
    // "" and "a/.." name the root itself.
    if (normal.empty() || normal == ".") return root;
    return root / normal;
}

bool IsSafeName(std::string_view name) {
    // The length is given because the text contains a zero character, at which the view would
    // otherwise end.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

bool CreateFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The result tells whether the folder is there now, so one that already existed counts as
    // success.
    return fs::is_directory(folder, ec);
}

bool DeleteFolder(const fs::path& folder) {
    // Otherwise the end of the frame would still try to write these saves into the deleted folder.
    DropPendingUnder(folder);
    std::error_code ec;
    fs::remove_all(folder, ec);
    return !ec;
}

bool DeleteFolderContents(const fs::path& folder) {
    DropPendingUnder(folder);
    std::error_code ec;
    // A missing folder counts as emptied; a path that names something else, such as a file, gives
    // false.
    if (!fs::is_directory(folder, ec)) return !fs::exists(folder, ec);
    bool ok = true;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        // Each entry has its own error, so one that cannot be removed spoils the result but does
        // not keep the others from being tried.
        std::error_code removeError;
        fs::remove_all(entry.path(), removeError);
        ok = ok && !removeError;
    }
    return ok && !ec;
}

bool FileExists(const fs::path& file) {
    if (FindPending(file)) return true;
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

bool FolderExists(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec);
}

bool DeleteFile(const fs::path& file) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) return false;
    // This is enough to call off a waiting save: WritePending finds no entry and returns.
    PendingSaves().erase(Key(file));
    // Removing a file that does not exist is no error, so the result is true then as well.
    fs::remove(file, ec);
    return !ec;
}

std::optional<std::int64_t> FileSize(const fs::path& file) {
    if (const PendingSave* save = FindPending(file)) return static_cast<std::int64_t>(save->text.size());
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec) return std::nullopt;
    return static_cast<std::int64_t>(size);
}

std::vector<std::string> List(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
    const std::string prefix = Key(folder) + "/";
    // Adds direct children only: for "saves", the key "saves/a" gives "a", and "saves/x/b" is
    // passed over.
    for (const auto& [key, save] : PendingSaves())
        if (key.starts_with(prefix) && key.find('/', prefix.size()) == std::string::npos)
            names.push_back(key.substr(prefix.size()));
    // Sorting gives a fixed order and brings equal names together for unique: a file on disk that
    // also has a waiting save was added twice.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& file) {
    auto text = ReadText(file);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> ReadText(const fs::path& file) {
    if (const PendingSave* save = FindPending(file)) return save->text;
    if (!FileExists(file)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return content;
}

bool WriteBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes, fs::perms mode) {
    return WriteAtomically(file, reinterpret_cast<const char*>(bytes.data()), bytes.size(), mode);
}

bool WriteText(const fs::path& file, std::string_view text, fs::perms mode) {
    return WriteAtomically(file, text.data(), text.size(), mode);
}

bool SaveText(const fs::path& file, std::string_view text, fs::perms mode) {
    // Without an engine there is no frame end to wait for, so the text is written at once.
    if (!Engine::Current()) return WriteText(file, text, mode);
    // Tested now, while the caller can still be told; a failure at the end of the frame is only
    // logged. A bare name such as "a.json" has no parent and is looked up in the current folder.
    if (!FolderExists(file.parent_path().empty() ? fs::path(".") : file.parent_path())) return false;
    std::string key = Key(file);
    const bool fresh = PendingSaves().insert_or_assign(key, PendingSave{std::string(text), mode}).second;
    // Only a newly inserted key asks for a write. Saving "1", "2" and "3" to one file in a frame
    // replaces the text twice and writes "3" once.
    if (fresh) FrameEnd::Once("Files " + key, [key] { WritePending(key); });
    return true;
}

fs::path TemporaryPathFor(const fs::path& file) {
    // Unique within the process by the counter, across processes by the random part.
    static std::atomic<std::uint64_t> counter{0};
    static const std::uint64_t salt = std::random_device{}();
    fs::path temporary = file;
    // += appends to the name without a separator, which keeps the file in the target's folder.
    // With process 812, salt 1234567 and the first call, "a.json" becomes
    // "a.json.tmp-812-34567-1".
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(salt % 100000) + "-" +
                 std::to_string(++counter);
    return temporary;
}

} // namespace engine::Files
