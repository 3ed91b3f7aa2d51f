/*
 * Keeps scheduled notifications in a per-engine list and logs them. Schedule stamps each entry
 * with the clock's current time plus the delay, and Pending compares those stamps with the clock
 * again. Entries that have fired stay in the list until CancelAll or a new engine empties it.
 */
#include "engine/platform/LocalNotifications.h"

#include "engine/core/Debug.h"
#include "engine/core/PerEngine.h"
#include "engine/text/Clock.h"

namespace engine {
namespace {

struct NotificationState {
    std::int32_t lastId = 0;
    std::vector<LocalNotifications::Notification> scheduled;
};

NotificationState& SharedNotifications() { return PerEngineState<NotificationState>(); }

} // namespace

std::int32_t LocalNotifications::Schedule(TimeSpan delay, const std::string& title, const std::string& message,
                                          Color smallIconColor, const std::string& smallIcon) {
    auto& state = SharedNotifications();
    // The first id is 1. CancelAll leaves the counter alone, so ids do not repeat within one
    // engine.
    const std::int32_t id = ++state.lastId;
    state.scheduled.push_back({id, delay, Clock::UtcNow() + delay, title, message, smallIconColor, smallIcon});
    // Nothing is shown on this machine: the log tells what a device would show, and when.
    Debug::Log("[LocalNotifications] #" + std::to_string(id) + " in " +
               std::to_string(static_cast<long long>(delay.TotalMinutes())) + " minutes: " + title);
    return id;
}

void LocalNotifications::CancelAll() {
    if (!SharedNotifications().scheduled.empty()) Debug::Log("[LocalNotifications] all cancelled");
    SharedNotifications().scheduled.clear();
}

std::vector<LocalNotifications::Notification> LocalNotifications::Pending() {
    const DateTime now = Clock::UtcNow();
    std::vector<Notification> pending;
    // The comparison is strict: scheduled at 12:00 with a delay of 10 minutes, an entry is pending
    // at 12:09 and no longer at 12:10.
    for (const auto& notification : SharedNotifications().scheduled)
        if (notification.fireTime > now) pending.push_back(notification);
    return pending;
}

} // namespace engine
