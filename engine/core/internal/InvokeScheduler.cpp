/*
 * Keeps the delayed calls in one list and runs the due ones in the order they were scheduled.
 * Cancelling only marks an entry; marked entries are erased once no RunDue is under way, so the
 * indices of a running pass stay valid while its calls schedule or cancel others.
 */
#include "engine/core/internal/InvokeScheduler.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"

namespace engine::internal {

void InvokeScheduler::Schedule(MonoBehaviour* host, std::string name, double due, double repeatRate) {
    entries_.push_back({host, std::move(name), due, repeatRate, false});
}

bool InvokeScheduler::Matches(const Entry& e, const MonoBehaviour* host, std::string_view name) {
    return !e.cancelled && e.host == host && (name.empty() || e.name == name);
}

void InvokeScheduler::Cancel(const MonoBehaviour* host, std::string_view name) {
    for (auto& e : entries_)
        if (Matches(e, host, name)) e.cancelled = true;
    if (running_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

bool InvokeScheduler::Pending(const MonoBehaviour* host, std::string_view name) const {
    for (const auto& e : entries_)
        if (Matches(e, host, name)) return true;
    return false;
}

void InvokeScheduler::RunDue(double now) {
    ++running_;
    // Calls scheduled while this runs wait for the next frame.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.cancelled || !DeadlineReached(now, e.due)) continue;
        MonoBehaviour* host = e.host;
        const std::string name = e.name;
        // Done before the call, so that the call can cancel its own repeat. A repeat moves on by
        // one period per pass: due 1.0 at rate 0.5, run at 2.2, becomes 1.5, and the missed calls
        // follow one per RunDue.
        if (e.repeatRate > 0.0) e.due += e.repeatRate;
        else e.cancelled = true;
        // The entry may move while the call runs; nothing of it is used after.
        if (const auto* method = host->FindInvokable(name)) (*method)();
    }
    if (--running_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

} // namespace engine::internal
