#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <optional>
#include <string>

// Plans the local reminders that bring the family back: one, three and seven
// days after the app was last left, with translated texts. Inbox messages
// meant for an app that was not launched again replace the texts of the
// reminder with their delay, or add reminders of their own. Each time the app
// goes to the background, every pending reminder is cancelled and all are
// planned anew from that moment. One object is kept for the whole run.
class NotificationHandler : public engine::MonoBehaviour {
public:
    enum class DurationType : std::int32_t { DAY_1 = 1440, DAY_3 = 4320, DAY_7 = 10080 };

    struct NotificationTemplate {
        engine::TimeSpan time; // delay from now
        std::string title;
        std::string message;
    };

    // The shared instance while its object lives.
    static NotificationHandler* Instance();

    // Cancels every pending reminder and plans them anew.
    void CancelAllNotifications();
    void ScheduleNotification();
    // The built-in reminder of a duration type; none for any other value.
    static std::optional<NotificationTemplate> NotificationData(DurationType durationType);
    static void SendAndroidNotification(const NotificationTemplate& notification);
    static void SendiOSNotification(const NotificationTemplate& notification) { (void)notification; }
    static void SendNotificationImmedally() {}

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
};
