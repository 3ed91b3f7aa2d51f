#pragma once
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace standin {

// One line of JSON per request: time, method, path, query, status and a digest of the
// Authorization header ("auth", the first 16 hex digits of its SHA-256; empty without one).
// Neither tokens nor request bodies are written, so no password or token reaches the file.
class RequestLog {
public:
    struct Entry {
        std::string method;
        std::string path;
        std::vector<std::pair<std::string, std::string>> query;
        std::string authorization;
        int status = 0;
    };

    // Appends to the file, creating it and its folders.
    explicit RequestLog(const std::filesystem::path& file);

    void Write(const Entry& entry);

private:
    std::mutex mutex_;
    std::ofstream out_;
};

} // namespace standin
