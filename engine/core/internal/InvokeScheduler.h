#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class MonoBehaviour;
}

namespace engine::internal {

// Delayed calls by name, on scaled time, run after Update.
class InvokeScheduler {
public:
    void Schedule(MonoBehaviour* host, std::string name, double due, double repeatRate);
    // An empty name cancels every call of the host.
    void Cancel(const MonoBehaviour* host, std::string_view name = {});
    bool Pending(const MonoBehaviour* host, std::string_view name = {}) const;
    void RunDue(double now);

private:
    struct Entry {
        MonoBehaviour* host;
        std::string name;
        double due;
        double repeatRate;  // <= 0: once
        bool cancelled;
    };
    static bool Matches(const Entry& e, const MonoBehaviour* host, std::string_view name);
    std::vector<Entry> entries_;
    int running_ = 0;
};

} // namespace engine::internal
