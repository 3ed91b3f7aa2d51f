#include "tools/standin/RequestLog.h"

#include "tools/standin/Crypto.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <stdexcept>

namespace standin {

RequestLog::RequestLog(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    out_.open(file, std::ios::app);
    if (!out_) throw std::runtime_error("cannot open the log " + file.string());
}

void RequestLog::Write(const Entry& entry) {
    nlohmann::ordered_json query = nlohmann::ordered_json::object();
    for (const auto& [name, value] : entry.query) query[name] = value;
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    const nlohmann::ordered_json line = {
        {"time_ms", millis},
        {"method", entry.method},
        {"path", entry.path},
        {"query", std::move(query)},
        {"auth", entry.authorization.empty() ? "" : Crypto::Sha256Hex(entry.authorization).substr(0, 16)},
        {"status", entry.status}};
    // Invalid UTF-8 in a path or query is written replaced rather than failing the request.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::lock_guard lock(mutex_);
    out_ << text << '\n';
    out_.flush();
}

} // namespace standin
