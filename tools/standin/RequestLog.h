#pragma once
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace standin {

// One line of JSON per request: time, method, path, the names of the query's values
// ("query"), status and a digest of the Authorization header ("auth", the first 16 hex
// digits of its SHA-256; empty without one) and, for a record of the analytics relay, the
// name of the event it tracks ("event"). Neither tokens, query values nor request bodies
// are written, so no password or token reaches the file.
class RequestLog {
public:
    struct Entry {
        std::string method;
        std::string path;
        std::vector<std::string> query;
        std::string authorization;
        int status = 0;
        std::string event; // the analytics relay's tracked event; empty for other requests
    };

    // Appends to the file, creating it (readable by its owner only) and its folders.
    explicit RequestLog(const std::filesystem::path& file);
    ~RequestLog();
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    void Write(const Entry& entry);

private:
    std::mutex mutex_;
    int fd_ = -1;
};

} // namespace standin
