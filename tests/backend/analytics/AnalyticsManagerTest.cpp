/*
 * Drives AnalyticsManager and checks what leaves it: JSON posts to the relay, account updates, and
 * calls to the product analytics and attribution SDKs, whose recorded state is read back. The
 * fixture pins the clock and answers requests; a test prepares LocalDataPlayer or a profile, calls
 * the manager, waits, and compares. Posts arrive asynchronously, so a wait has to come before
 * bodies are compared. Bodies are compared as exact strings, which makes the key order part of
 * what is tested.
 */
#include "backend/analytics/AnalyticsManager.h"
#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/UserData.h"
#include "tests/backend/RequestFixture.h"

#include "engine/json/JsonValue.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/ProductAnalytics.h"
#include "engine/text/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Status = AnalyticsManager::UserStatus;
using engine::DateTime;
using engine::TimeSpan;
using Strings = std::vector<std::string>;

class AnalyticsManagerTest : public backend_testing::RequestFixture {
protected:
    // The default initialiser of now runs before this body, so the clock gets the fixed noon. Time
    // spans subtracted from now then come out exact.
    AnalyticsManagerTest() {
        AnswerTheRest();
        engine::Clock::Set(now, TimeSpan::FromHours(7));
        Net();
    }

    AnalyticsManager& Analytics() { return *AnalyticsManager::Instance(); }

    // Waits for `count` relay posts in all.
    Strings AwaitRelay(std::size_t count) {
        // The count is a running total, so the second wait in a test asks for 2, not 1. Settling
        // afterwards gives a surplus post time to show up in the returned list.
        Await([&] { return RelayBodies().size() >= count; });
        Settle();
        return RelayBodies();
    }

    const DateTime now = DateTime(2024, 6, 1, 12, 0, 0, engine::DateTimeKind::Local);
};

TEST_F(AnalyticsManagerTest, TrackRecordsAddTheCommonPropertiesAndTheirOwnKeysLast) {
    Analytics().Register("language", "Thai");
    // The call passes language and type itself, yet the registered Thai and the record type Track
    // win. Both keep the position the caller gave them, while key and distinct_id go at the end.
    Analytics().TrackData("Level Start", {{"level", "L1"}, {"language", "English"}, {"type", "mine"}, {"system", "Android"}});
    EXPECT_EQ(AwaitRelay(1), (Strings{R"({"level":"L1","language":"Thai","type":"Track","system":"Android",)"
                                      R"("key":"Level Start","distinct_id":"pid"})"}));
    Analytics().Reset();
    Analytics().TrackData("Open Share");
    EXPECT_EQ(AwaitRelay(2).back(), R"({"type":"Track","key":"Open Share","distinct_id":"pid"})");
}

// The posts of one call are in flight together, so they are compared in any order.
TEST_F(AnalyticsManagerTest, SignUpSendsThePeopleRecordAndTheEventFromTheSameMap) {
    Analytics().SignupStart("ann@x.com");
    Analytics().SignupEnd("ann", "Ann", "B", "ann@x.com", "F", "B");
    Strings sent = AwaitRelay(4);
    std::sort(sent.begin(), sent.end());
    Strings expected = {
        R"({"username":"ann@x.com","type":"People","key":"pid","distinct_id":"pid"})",
        R"({"username":"ann@x.com","type":"Track","key":"Sign-up start","distinct_id":"pid","system":"Android"})",
        R"({"username":"ann","Firstname":"Ann","Lastname":"B","email":"ann@x.com","gender":"F","AB":"B",)"
        R"("type":"People","key":"pid","distinct_id":"pid"})",
        R"({"username":"ann","Firstname":"Ann","Lastname":"B","email":"ann@x.com","gender":"F","AB":"B",)"
        R"("type":"Track","key":"Sign-up end","distinct_id":"pid","system":"Android"})",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(engine::ProductAnalytics::Recorded().aliases, (Strings{"pid", "pid"}));
    EXPECT_EQ(engine::Attribution::Events(), Strings{"af_complete_registration"});
}

TEST_F(AnalyticsManagerTest, WithoutAParentTokenNothingIsRelayedButTheSdksStillHearOfIt) {
    // An empty parent token blocks the relay posts, but the install id update and the SDK calls
    // still go out, which is why the request count below is 1 and not 0.
    LocalDataPlayer::ParentToken("");
    engine::Attribution::InstallId("inst-1");
    Analytics().OpenApp();
    Analytics().Login("ann", "e", "F");
    Analytics().AddGameComplete();
    Analytics().AddGameComplete();
    Analytics().Logout("ann");
    Settle();
    EXPECT_EQ(server.RequestCount(), 1u); // only the install id written to the account
    EXPECT_EQ(At(0).body, R"({"id":"pid","appsflyer_id":"inst-1"})");
    const auto& sdk = engine::ProductAnalytics::Recorded();
    EXPECT_TRUE(sdk.initialized);
    EXPECT_TRUE(sdk.debugToken); // the server kind is Local
    // Compared in call order: AddGameComplete identifies the user again before it increments, and
    // Logout, though called last, adds no entry after the final increment.
    EXPECT_EQ(sdk.calls, (Strings{"Init", "UseDebugToken", "Identify pid", "Identify pid", "Increment total_game_complete 1",
                                  "Identify pid", "Increment total_game_complete 1"}));
    EXPECT_EQ(sdk.counters.at("total_game_complete"), 2);
    EXPECT_EQ(engine::Attribution::Events(), (Strings{"ob_1_splash", "af_login"}));
    EXPECT_FALSE(Analytics().isLogin);
}

TEST_F(AnalyticsManagerTest, AStoppedAttributionSdkGetsNoEventsAndNoInstallIdIsWritten) {
    // With attribution stopped the install id update falls away too, so the count drops to 0.
    // Product analytics is separate and still identifies the user.
    engine::Attribution::Stop(true);
    LocalDataPlayer::ParentToken("");
    Analytics().Login("ann", "e", "F");
    Settle();
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(engine::ProductAnalytics::Recorded().distinctId, "pid");
}

TEST_F(AnalyticsManagerTest, TheDeviceTokenIsHandedOverOnceAParentIdIsStored) {
    // Without a parent id the token is kept but not passed on. Once the id is stored, the first
    // SendDeviceToken hands it over and the second adds nothing to the call list.
    LocalDataPlayer::ParentID("");
    Analytics().SetupDeviceToken("push-1");
    EXPECT_FALSE(Analytics().isSendDeviceToken);
    EXPECT_FALSE(engine::ProductAnalytics::Recorded().pushDeviceToken);
    LocalDataPlayer::ParentID("pid");
    Analytics().SendDeviceToken();
    Analytics().SendDeviceToken();
    EXPECT_EQ(engine::ProductAnalytics::Recorded().pushDeviceToken, engine::JsonValue("push-1"));
    EXPECT_EQ(engine::ProductAnalytics::Recorded().calls, (Strings{"Identify pid", "SetPushDeviceToken"}));
}

TEST_F(AnalyticsManagerTest, EngagementStatusFollowsTheAverageMinutesPerThirtyDays) {
    struct Case {
        std::int64_t minutes;
        double days;
        Status status;
    };
    // The expected values fit minutes divided by the thirty-day periods begun (days / 30 rounded
    // down, plus 1), where 50, 150 and 300 still belong to the lower status. 300 minutes in 45
    // days is 300 / 2 = 150, NORMAL; 302 gives 151, ACTIVE. Day 60 opens the third period, so 900
    // / 3 = 300 is ACTIVE.
    const Case cases[] = {
        {40, 10, Status::DISENGAGED},   {50, 10, Status::DISENGAGED}, {51, 10, Status::NORMAL},
        {100, 10, Status::NORMAL},      {300, 45, Status::NORMAL},    {302, 45, Status::ACTIVE},
        {300, 29.9, Status::ACTIVE},    {301, 10, Status::SUPER_ACTIVE}, {900, 60, Status::ACTIVE}, {600, 90, Status::NORMAL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnalyticsManager::GetUserStatus(c.minutes, c.days), c.status) << c.minutes << " min, " << c.days;
}

TEST_F(AnalyticsManagerTest, AFinishedGameAddsItsCappedPlayTimeInSixtyFourBitsAndReportsStatusChanges) {
    UserData user;
    user.created_at = (now - TimeSpan::FromDays(10)).ToString("yyyy-MM-dd'T'HH:mm:ssK");
    user.total_second1000 = 4'294'000'000; // past what 32 bits hold once the game is added
    // The 45 minutes count as 30: 4,294,000,000 + 1,800,000 ms = 4,295,800,000. The sum crosses
    // 4,294,967,296, where a 32-bit total would wrap.
    Analytics()._startGameTime = now - TimeSpan::FromMinutes(45);
    Analytics().CheckUserStatus(user);
    EXPECT_EQ(user.total_second1000, 4'295'800'000);
    // 71,596 minutes in the first period: super active, which is news.
    EXPECT_EQ(user.status, static_cast<int>(Status::SUPER_ACTIVE));
    // The first call makes two requests, the account update and the status record; the second adds
    // just an update. Waiting here keeps the two updates in a known order.
    ASSERT_TRUE(AwaitRequests(2));
    Analytics()._startGameTime = now - TimeSpan::FromSeconds(3);
    Analytics().CheckUserStatus(user); // the same status: no user property
    ASSERT_TRUE(AwaitRequests(3));
    Settle();
    EXPECT_EQ(user.total_second1000, 4'295'803'000);

    Strings updates;
    for (const auto& request : server.Requests())
        if (request.path == "/api/users") updates.push_back(request.body);
    EXPECT_EQ(updates, (Strings{R"({"id":"pid","total_second1000":4295800000})",
                                R"({"id":"pid","total_second1000":4295803000})"}));
    EXPECT_EQ(RelayBodies(), Strings{R"({"status":"SUPER_ACTIVE","type":"People","key":"pid","distinct_id":"pid"})"});

    UserData fresh; // no created_at: nothing is counted
    Analytics().CheckUserStatus(fresh);
    EXPECT_EQ(fresh.total_second1000, 0);
}

TEST_F(AnalyticsManagerTest, ChildAgeCountsWholeYearsLived) {
    struct Case {
        double daysLived;
        std::int32_t age;
    };
    // Seven years of 365 days plus one leap day are 2556 days and give 7; one day less gives 6. A
    // birthdate 30 days ahead gives 0, not a negative age.
    for (const Case c : {Case{2556, 7}, Case{2555, 6}, Case{0, 0}, Case{-30, 0}}) {
        ChildrenProfile child;
        child.birthdate = static_cast<std::int32_t>((now - TimeSpan::FromDays(c.daysLived)).ToUnixTimeSeconds());
        EXPECT_EQ(AnalyticsManager::GetChildAge(child), c.age) << c.daysLived;
    }
}

TEST_F(AnalyticsManagerTest, TheChildsPropertiesGoAsOnePeopleRecord) {
    auto child = std::make_shared<ChildrenProfile>();
    child->firstname = "Mali";
    child->birthdate = static_cast<std::int32_t>((now - TimeSpan::FromDays(2556)).ToUnixTimeSeconds());
    child->guideTour = 1;
    child->levelSkill = 2;
    // AssignChildProperty takes no argument, so the profile has to be stored before the call.
    LocalDataPlayer::ChildrenProfile(child);
    Analytics().AssignChildProperty();
    EXPECT_EQ(AwaitRelay(1), Strings{R"({"child":"Mali","child_age":7,"child_guide":1,"child_skill":2,)"
                                     R"("type":"People","key":"pid","distinct_id":"pid"})"});
}

} // namespace
