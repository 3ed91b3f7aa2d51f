/*
 * Runs the local reminders as one cycle: a pause event clears what is pending, and
 * ScheduleNotification then builds the new set. The built-in day types and the inbox entries meet
 * in that method, matched by their delay in minutes. NotificationData supplies the translated
 * default texts, and both kinds of reminder leave through SendAndroidNotification. Awake keeps the
 * first handler and destroys the object of a later one.
 */
#include "backend/notifications/NotificationHandler.h"

#include "backend/localization/StringExtension.h"
#include "backend/notifications/MonitoringEventCenter.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/platform/LocalNotifications.h"

#include <array>

namespace {

engine::Ref<NotificationHandler>& SharedNotificationHandler() {
    static engine::Ref<NotificationHandler> instance;
    return instance;
}

using DurationType = NotificationHandler::DurationType;

constexpr std::array<DurationType, 3> kBuiltIn = {DurationType::DAY_1, DurationType::DAY_3, DurationType::DAY_7};

const char* Suffix(DurationType type) {
    switch (type) {
    case DurationType::DAY_1: return "DAY_1";
    case DurationType::DAY_3: return "DAY_3";
    case DurationType::DAY_7: return "DAY_7";
    }
    // Reached only by a value cast from a number that is no enumerator; NotificationData turns the
    // null into an empty optional.
    return nullptr;
}

} // namespace

NotificationHandler* NotificationHandler::Instance() { return SharedNotificationHandler().get(); }

void NotificationHandler::Awake() {
    if (SharedNotificationHandler()) return engine::Object::Destroy(gameObject());
    SharedNotificationHandler() = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void NotificationHandler::OnApplicationPause(bool paused) {
    if (paused) CancelAllNotifications();
}

void NotificationHandler::CancelAllNotifications() {
    engine::LocalNotifications::CancelAll();
    ScheduleNotification();
}

void NotificationHandler::ScheduleNotification() {
    // This is a local copy, so the erase below changes only this planning run.
    auto inbox = MonitoringEventCenter::ProcessDontLaunchEvent();
    for (DurationType type : kBuiltIn) {
        auto notification = NotificationData(type);
        if (!notification) continue;
        // The enum value is itself the delay in minutes: DAY_3 is 3 * 24 * 60 = 4320, so an inbox
        // entry with key 4320 supplies the texts for day three.
        const auto minutes = static_cast<std::int32_t>(type);
        if (inbox.contains(minutes)) {
            notification->title = inbox.at(minutes).first;
            notification->message = inbox.at(minutes).second;
            // Without this the loop over the remaining entries would schedule the same delay a
            // second time.
            inbox.erase(minutes);
        }
        SendAndroidNotification(*notification);
    }
    // What is left matches no built-in delay; an entry with key 60, for instance, becomes a
    // reminder of its own after one hour.
    for (const auto& [minutes, texts] : inbox)
        SendAndroidNotification({engine::TimeSpan::FromMinutes(minutes), texts.first, texts.second});
}

std::optional<NotificationHandler::NotificationTemplate>
NotificationHandler::NotificationData(DurationType durationType) {
    const char* suffix = Suffix(durationType);
    if (!suffix) return std::nullopt;
    // Texts handed to the system skip the Thai glyph adjustment.
    return NotificationTemplate{engine::TimeSpan::FromMinutes(static_cast<std::int32_t>(durationType)),
                                StringExtension::Translate(std::string("Notification_Title_") + suffix, false),
                                StringExtension::Translate(std::string("Notification_Message_") + suffix, false)};
}

void NotificationHandler::SendAndroidNotification(const NotificationTemplate& notification) {
    engine::LocalNotifications::Schedule(notification.time, notification.title, notification.message,
                                         engine::Color(0.0f, 0.6f, 1.0f, 1.0f), engine::LocalNotifications::kBellIcon);
}
