/*
 * Collects log entries through a sink registered for the object's lifetime. The sink appends under
 * a mutex that the queries also take, so lines may arrive from other threads while a test reads.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    // The sink keeps this object's address, which is why the class cannot be copied.
    sink_ = engine::Debug::AddSink([this](const engine::LogEntry& entry) {
        std::lock_guard lock(mutex_);
        entries_.push_back(entry);
    });
}

// Runs before the members are destroyed, so the sink is removed while the mutex and list still
// exist.
LogCapture::~LogCapture() { engine::Debug::RemoveSink(sink_); }

std::vector<engine::LogEntry> LogCapture::Entries() const {
    // The copy is made under the lock and does not change as more lines arrive.
    std::lock_guard lock(mutex_);
    return entries_;
}

bool LogCapture::Contains(engine::LogType type, const std::string& text) const {
    std::lock_guard lock(mutex_);
    for (auto& e : entries_)
        if (e.type == type && e.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(const std::string& text) const {
    std::lock_guard lock(mutex_);
    for (auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

std::size_t LogCapture::Count(engine::LogType type) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (auto& e : entries_) n += e.type == type;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

} // namespace testing_support
