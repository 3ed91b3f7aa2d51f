/*
 * Appends one JSON line per request to a file that stays open for the object's lifetime. The
 * constructor either leaves a usable descriptor or throws, so Write doesn't check it. Each line is
 * built before the lock is taken, and the mutex guards only the writing.
 */
#include "tools/standin/RequestLog.h"

#include "tools/standin/Crypto.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace standin {

RequestLog::RequestLog(const std::filesystem::path& file) {
    // A bare file name has no parent path, and there is then no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    fd_ = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    // The mode given to open counts only when the file is created; fchmod also narrows one that
    // already existed.
    if (fd_ >= 0 && ::fchmod(fd_, 0600) == 0) return;
    // The reason is read before close, which may change errno. The close is needed here because
    // the destructor doesn't run when a constructor throws.
    const std::string reason = std::strerror(errno);
    if (fd_ >= 0) ::close(fd_);
    throw std::runtime_error("cannot open the log " + file.string() + ": " + reason);
}

RequestLog::~RequestLog() {
    if (fd_ >= 0) ::close(fd_);
}

void RequestLog::Write(const Entry& entry) {
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    nlohmann::ordered_json line = {
        {"time_ms", millis},
        {"method", entry.method},
        {"path", entry.path},
        {"query", entry.query},
        {"auth", entry.authorization.empty() ? "" : Crypto::Sha256Hex(entry.authorization).substr(0, 16)},
        {"status", entry.status}};
    if (!entry.event.empty()) line["event"] = entry.event;
    // Invalid UTF-8 in a path or query is written replaced rather than failing the request.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    // Held over the whole loop, so a line written in several pieces isn't mixed with another
    // thread's.
    std::lock_guard lock(mutex_);
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t n = ::write(fd_, text.data() + written, text.size() - written);
        // A signal can interrupt write before it stores anything; the same piece is then tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return; // a full disk loses log lines, never an answer
        written += static_cast<std::size_t>(n);
    }
}

} // namespace standin
