#pragma once
#include "engine/math/Color.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Stand-in of the device's local-notification service. It shows nothing: it
// keeps what the app schedules, with the wall-clock instant each one fires,
// so that tests read it back and step the clock past it. A new engine starts
// with nothing scheduled.
class LocalNotifications {
public:
    struct Notification {
        std::int32_t id = 0;
        TimeSpan delay;
        DateTime fireTime; // UTC
        std::string title;
        std::string message;
        Color smallIconColor;
        std::string smallIcon;
    };

    // The service's own bell icon.
    static inline const std::string kBellIcon = "icon_bell";

    // Plans one notification `delay` from now; returns its id.
    static std::int32_t Schedule(TimeSpan delay, const std::string& title, const std::string& message,
                                 Color smallIconColor, const std::string& smallIcon);
    static void CancelAll();
    // The notifications still to fire at the clock's current instant, in the
    // order scheduled.
    static std::vector<Notification> Pending();
};

} // namespace engine
