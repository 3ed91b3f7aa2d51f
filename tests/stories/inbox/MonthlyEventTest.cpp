/*
 * Checks that the monthly ticket gift is credited once per calendar month. IsDue compares the
 * stored claim text with a given time; Check then asks the server for the credit and records the
 * new claim, locally and on the server, only when the credit succeeds. The fixture starts each
 * test with a gift that is due, so a test changes just the condition it is about.
 */
#include "backend/startup/GameConfig.h"
#include "backend/storage/UserData.h"
#include "stories/inbox/MonthlyEvent.h"
#include "tests/stories/inbox/InboxFixture.h"

#include "engine/json/JsonValue.h"
#include "engine/text/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using backend_testing::RequestsOn;
using engine::DateTime;

TEST(MonthlyEvent, TheGiftIsDueInANewMonthOrYear) {
    struct Case {
        const char* lastClaim;
        DateTime now;
        bool due;
    };
    // Only year and month count, not which moment is later: a claim on 31 March blocks the gift on
    // 1 March of the same year. Text that cannot be read counts as never claimed, so the gift is
    // due.
    const Case cases[] = {
        {"12/15/2025 08:00:00", DateTime(2026, 1, 3), true},  // an earlier year, a later month number
        {"03/31/2026 23:59:59", DateTime(2026, 3, 1), false}, // this month
        {"02/28/2026 23:59:59", DateTime(2026, 3, 1), true},  // last month
        {"03/01/2026 00:00:00", DateTime(2026, 3, 31), false},
        {"2026-02-10T10:00:00Z", DateTime(2026, 3, 1), true}, // ISO 8601 is read too
        {"2026-03-10T10:00:00Z", DateTime(2026, 3, 11), false},
        {"", DateTime(2026, 3, 1), true},
        {"31/03/2026 10:00:00", DateTime(2026, 3, 1), true}, // a day-first text never reads
        {"not a date", DateTime(2026, 3, 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastClaim);
        EXPECT_EQ(MonthlyEvent::IsDue(c.lastClaim, c.now), c.due);
    }
    // The month needs two digits; "3/31" is not read as March.
    EXPECT_FALSE(MonthlyEvent::ReadClaim("3/31/2026 10:00:00"));
    EXPECT_EQ(MonthlyEvent::ReadClaim("03/31/2026 10:20:30"), DateTime(2026, 3, 31, 10, 20, 30));
}

class MonthlyEventTest : public inbox_testing::InboxFixture {
protected:
    MonthlyEventTest() {
        GameConfig::Instance()->configData.requireTicket =
            engine::OrderedMap<std::string, std::int32_t>{{MonthlyEvent::kTicketKind, 2}};
        // Single-digit parts make the zero padding visible: this time must be written as
        // "01/03/2026 09:05:07".
        engine::Clock::Set(DateTime(2026, 1, 3, 9, 5, 7, engine::DateTimeKind::Local), {});
        auto user = std::make_shared<UserData>();
        user->last_claim_token = "12/15/2025 08:00:00";
        LocalDataPlayer::UserData(user);
    }
    std::string StoredClaim() { return LocalDataPlayer::UserData()->last_claim_token; }
};

TEST_F(MonthlyEventTest, ACreditedGiftIsClaimedInTheServersForm) {
    MonthlyEvent::Check();
    // The user update follows the credit, so once it has arrived the credit request can be counted
    // too.
    ASSERT_TRUE(Await([&] { return !RequestsOn(server, "/api/users").empty(); }));
    const auto credits = RequestsOn(server, "/api/currency/increase");
    ASSERT_EQ(credits.size(), 1u);
    // Both sides are parsed, so spacing and key order do not matter.
    EXPECT_EQ(engine::JsonValue::parse(credits[0].body), engine::JsonValue::parse(R"({"name":"ticket","amount":2})"));
    const auto update = engine::JsonValue::parse(RequestsOn(server, "/api/users")[0].body);
    EXPECT_EQ(update.value("last_claim_token", ""), "01/03/2026 09:05:07");
    EXPECT_EQ(StoredClaim(), "01/03/2026 09:05:07");

    // Claimed this month: nothing more.
    MonthlyEvent::Check();
    Settle();
    EXPECT_EQ(RequestsOn(server, "/api/currency/increase").size(), 1u);
}

TEST_F(MonthlyEventTest, AFailedCreditLeavesTheGiftUnclaimed) {
    CreditStatus(500);
    MonthlyEvent::Check();
    ASSERT_TRUE(AwaitRequests(1));
    // Leaves time for a retry or a user update to show up before their absence is checked.
    Settle();
    EXPECT_EQ(RequestsOn(server, "/api/currency/increase").size(), 1u);
    EXPECT_TRUE(RequestsOn(server, "/api/users").empty());
    EXPECT_EQ(StoredClaim(), "12/15/2025 08:00:00");
}

TEST_F(MonthlyEventTest, NothingHappensWithoutAParentToken) {
    // The gift is still due by date, so the empty token alone must stop it.
    LocalDataPlayer::ParentToken("");
    MonthlyEvent::Check();
    Settle();
    EXPECT_TRUE(RequestsOn(server, "/api/currency/increase").empty());
    EXPECT_TRUE(RequestsOn(server, "/api/users").empty());
}

} // namespace
