#include "engine/files/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <random>
#include <unistd.h>

namespace engine::Files {
namespace {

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
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) {
            data += n;
            size -= static_cast<std::size_t>(n);
        }
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    return ok;
}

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
    if (!normal.empty() && *normal.begin() == "..") return std::nullopt;
    // "" and "a/.." name the root itself.
    if (normal.empty() || normal == ".") return root;
    return root / normal;
}

bool IsSafeName(std::string_view name) {
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

bool CreateFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    return fs::is_directory(folder, ec);
}

bool DeleteFolder(const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    return !ec;
}

bool DeleteFolderContents(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return !fs::exists(folder, ec);
    bool ok = true;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::error_code removeError;
        fs::remove_all(entry.path(), removeError);
        ok = ok && !removeError;
    }
    return ok && !ec;
}

bool FileExists(const fs::path& file) {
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
    fs::remove(file, ec);
    return !ec;
}

std::optional<std::int64_t> FileSize(const fs::path& file) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec) return std::nullopt;
    return static_cast<std::int64_t>(size);
}

std::vector<std::string> List(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& file) {
    auto text = ReadText(file);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> ReadText(const fs::path& file) {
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

fs::path TemporaryPathFor(const fs::path& file) {
    // Unique within the process by the counter, across processes by the random part.
    static std::atomic<std::uint64_t> counter{0};
    static const std::uint64_t salt = std::random_device{}();
    fs::path temporary = file;
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(salt % 100000) + "-" +
                 std::to_string(++counter);
    return temporary;
}

} // namespace engine::Files
