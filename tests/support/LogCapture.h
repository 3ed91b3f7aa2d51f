#pragma once
#include "engine/core/Debug.h"

#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

// Records every log line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<engine::LogEntry> Entries() const;
    // True when a line of the given type contains the text.
    bool Contains(engine::LogType type, const std::string& text) const;
    bool Contains(const std::string& text) const;
    std::size_t Count(engine::LogType type) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<engine::LogEntry> entries_;
    int sink_;
};

} // namespace testing_support
