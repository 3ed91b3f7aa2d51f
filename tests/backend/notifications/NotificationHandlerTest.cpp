/*
 * Checks which local reminders are scheduled when the app is paused, and when they fire. The
 * fixture writes a small localization table, selects the language, freezes the clock and only then
 * creates the handler. Tests pause the engine and read the scheduler's pending list, moving the
 * clock by hand where time matters. Inbox messages come in through a static hook that a test can
 * replace.
 */
#include "backend/notifications/NotificationHandler.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/notifications/MonitoringEventCenter.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/files/Files.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/text/Clock.h"

#include <gtest/gtest.h>

namespace {

using engine::LocalNotifications;
using engine::TimeSpan;

class NotificationHandlerTest : public backend_testing::BackendFixture {
protected:
    NotificationHandlerTest() {
        Setting("content_base", server.BaseUrl() + "/content/");
        engine::Files::CreateFolder(dataPath() / "Localization");
        // DAY_7's message has no text: its key stands in.
        engine::Files::WriteText(dataPath() / "Localization" / "English.csv",
                                 "key,en\r\nNotification_Title_DAY_1,We miss you\r\n"
                                 "Notification_Message_DAY_1,Come and play\r\nNotification_Title_DAY_3,Three days\r\n"
                                 "Notification_Message_DAY_3,Your words wait\r\nNotification_Title_DAY_7,A week\r\n");
        LocalDataPlayer::Localization("English");
        // A set clock makes fire times exact, so they can be compared for equality.
        engine::Clock::Set(start, TimeSpan());
        handler = engine::GameObject::Create("Reminders")->AddComponent<NotificationHandler>();
    }

    // Reduces a scheduled notification to what the tests compare. Equality works on whole lists,
    // so order counts too, and the stream operator makes a mismatch readable in gtest's output.
    struct Planned {
        double minutes;
        std::string title;
        std::string message;
        bool operator==(const Planned&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& out, const Planned& p) {
        return out << p.minutes << " " << p.title << " / " << p.message;
    }
    static std::vector<Planned> Pending() {
        std::vector<Planned> planned;
        for (const auto& n : LocalNotifications::Pending())
            planned.push_back({n.delay.TotalMinutes(), n.title, n.message});
        return planned;
    }

    // Initialized in the class, so it already has its value when the constructor body sets the
    // clock.
    const engine::DateTime start = engine::DateTime(2024, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    testing_support::LoopbackServer server;
    NotificationHandler* handler = nullptr;
};

TEST_F(NotificationHandlerTest, LeavingTheAppPlansTheOneThreeAndSevenDayReminders) {
    engine().ApplicationPause(false); // coming back plans nothing
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    engine().ApplicationPause(true);
    // Delays are in minutes: 1 day is 1440, 3 days 4320 and 7 days 10080.
    EXPECT_EQ(Pending(), (std::vector<Planned>{{1440, "We miss you", "Come and play"},
                                               {4320, "Three days", "Your words wait"},
                                               {10080, "A week", "Notification_Message_DAY_7"}}));
    const auto first = LocalNotifications::Pending().front();
    EXPECT_EQ(first.smallIconColor, engine::Color(0.0f, 0.6f, 1.0f, 1.0f));
    EXPECT_EQ(first.smallIcon, LocalNotifications::kBellIcon);
    // Two days is no built-in reminder, so looking it up gives nothing.
    EXPECT_FALSE(NotificationHandler::NotificationData(static_cast<NotificationHandler::DurationType>(2880)));
}

TEST_F(NotificationHandlerTest, InboxMessagesReplaceTheReminderOfTheirDelayOrAddTheirOwn) {
    // The hook supplies messages keyed by delay in minutes. 4320 matches the three-day reminder
    // and takes its place in the list; 2880 matches none and is added at the end, so the result is
    // not sorted by delay.
    MonitoringEventCenter::ProcessDontLaunchEvent = [] {
        return MonitoringEventCenter::DontLaunchEvents{{2880, {"Two days", "A new story"}},
                                                       {4320, {"Inbox title", "Inbox text"}}};
    };
    engine().ApplicationPause(true);
    EXPECT_EQ(Pending(), (std::vector<Planned>{{1440, "We miss you", "Come and play"},
                                               {4320, "Inbox title", "Inbox text"},
                                               {10080, "A week", "Notification_Message_DAY_7"},
                                               {2880, "Two days", "A new story"}}));
}

TEST_F(NotificationHandlerTest, EachTimeTheAppIsLeftTheRemindersCountFromThatMoment) {
    engine().ApplicationPause(true);
    engine::Clock::Set(start + TimeSpan::FromHours(1), TimeSpan());
    // Pausing again replaces the earlier plan: three reminders are pending afterwards, not six,
    // and they count from 13:00 instead of 12:00.
    engine().ApplicationPause(true);
    const auto pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 3u);
    for (const auto& n : pending) EXPECT_EQ(n.fireTime, start + TimeSpan::FromHours(1) + n.delay) << n.title;

    // A day later the first reminder has fired; it is not planned again until the app is left again.
    engine::Clock::Set(start + TimeSpan::FromHours(1) + TimeSpan::FromDays(1), TimeSpan());
    Step();
    EXPECT_EQ(LocalNotifications::Pending().size(), 2u);
}

TEST_F(NotificationHandlerTest, OneHandlerServesTheWholeRunAndASecondOneGoes) {
    auto* second = engine::GameObject::Create("More reminders")->AddComponent<NotificationHandler>();
    // The Ref turns false once its object is destroyed; the raw pointer would be left dangling and
    // could not be tested.
    engine::Ref<NotificationHandler> secondRef(second);
    Step();
    EXPECT_EQ(NotificationHandler::Instance(), handler);
    EXPECT_FALSE(secondRef);
    // The first handler must still react to the pause after the second one is gone.
    engine().ApplicationPause(true);
    EXPECT_EQ(LocalNotifications::Pending().size(), 3u);
}

} // namespace
