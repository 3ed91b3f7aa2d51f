/*
 * Drives PushMessaging and LocalNotifications through their static functions, with the test
 * playing the part of the server and of time. Tokens and messages are handed in with the Deliver
 * calls and reach the listeners added before. Scheduled notifications are measured against
 * engine::Clock, which the test sets by hand, so nothing waits for real time. Topics, listeners
 * and schedules belong to the engine, as the last test shows.
 */
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/PushMessaging.h"
#include "tests/support/EngineFixture.h"

#include "engine/core/Engine.h"
#include "engine/text/Clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::LocalNotifications;
using engine::PushMessaging;
using engine::TimeSpan;
using Status = PushMessaging::DependencyStatus;
using Strings = std::vector<std::string>;

using NotificationStandInsTest = testing_support::EngineFixture;

TEST_F(NotificationStandInsTest, TheDependencyCheckAnswersTheScriptedStatusFromAnotherThread) {
    PushMessaging::DependencyResult(Status::UnavailableMissing);
    // -1 stands for no answer yet; the wait below ends once a status, cast to int, replaces it.
    std::atomic<int> answered{-1};
    // Starts as true, so the check at the end passes only if the callback really wrote false.
    std::atomic<bool> onMainThread{true};
    const auto main = std::this_thread::get_id();
    PushMessaging::CheckAndFixDependenciesAsync([&](Status status) {
        // Has to be stored before the answer. The waiting thread goes on as soon as it sees the
        // answer, and then reads this flag and leaves the scope of both variables.
        onMainThread = std::this_thread::get_id() == main;
        answered = static_cast<int>(status);
    });
    while (answered < 0) std::this_thread::yield();
    EXPECT_EQ(answered, static_cast<int>(Status::UnavailableMissing));
    EXPECT_FALSE(onMainThread);
}

TEST_F(NotificationStandInsTest, ThePushClientRecordsTopicsAndPermissionAndDeliversTokensAndMessages) {
    Strings tokens;
    std::vector<PushMessaging::Message> messages;
    PushMessaging::TokenReceived().Add([&](const std::string& token) { tokens.push_back(token); });
    PushMessaging::MessageReceived().Add([&](const PushMessaging::Message& m) { messages.push_back(m); });
    PushMessaging::Subscribe("topic");
    PushMessaging::Subscribe("all");
    PushMessaging::RequestPermission();
    PushMessaging::DeliverToken("t1");
    PushMessaging::DeliverMessage({engine::OrderedMap<std::string, std::string>{{"live_class", "C1"}}});
    // A message without data still reaches the listener; its Data is then empty, which has to be
    // tested before use.
    PushMessaging::DeliverMessage({});

    EXPECT_EQ(PushMessaging::Topics(), (Strings{"topic", "all"}));
    EXPECT_TRUE(PushMessaging::permissionRequested());
    EXPECT_EQ(tokens, Strings{"t1"});
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].Data->at("live_class"), "C1");
    EXPECT_FALSE(messages[1].Data);
}

TEST_F(NotificationStandInsTest, LocalNotificationsStayPendingUntilTheClockPassesThem) {
    const engine::DateTime start(2024, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    // Fixes the time before anything is scheduled, so fire times can be compared exactly: 12:00
    // plus 60 minutes is 13:00.
    engine::Clock::Set(start, TimeSpan());
    const auto first = LocalNotifications::Schedule(TimeSpan::FromMinutes(60), "T1", "M1",
                                                    engine::Color(0, 0.6f, 1), LocalNotifications::kBellIcon);
    const auto second = LocalNotifications::Schedule(TimeSpan::FromDays(1), "T2", "M2", engine::Color(), "other");
    EXPECT_NE(first, second);
    auto pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].fireTime, start + TimeSpan::FromMinutes(60));
    EXPECT_EQ(pending[0].title, "T1");
    EXPECT_EQ(pending[0].smallIconColor, engine::Color(0, 0.6f, 1));

    // Sets the clock to exactly the first fire time. That already counts as passed, so the first
    // notification is gone while the one for the next day remains.
    engine::Clock::Set(start + TimeSpan::FromMinutes(60), TimeSpan());
    pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, second);

    LocalNotifications::CancelAll();
    EXPECT_TRUE(LocalNotifications::Pending().empty());
}

// The inner block ends the first engine before the second begins.
TEST(NotificationStandIns, ANewEngineStartsWithNothingScheduledOrSubscribed) {
    {
        engine::Engine first;
        PushMessaging::Subscribe("topic");
        // This listener fails the test if it is ever called. The DeliverToken at the end would
        // reach it if listeners outlived their engine.
        PushMessaging::TokenReceived().Add([](const std::string&) { FAIL() << "listener of an old engine"; });
        LocalNotifications::Schedule(TimeSpan::FromDays(1), "T", "M", engine::Color(), "");
    }
    engine::Engine second;
    EXPECT_TRUE(PushMessaging::Topics().empty());
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    PushMessaging::DeliverToken("t");
}

} // namespace
