/*
 * Calls the static functions of ProductAnalytics and Attribution and reads back what they
 * recorded. The calls go through no object, so what they record is state shared by whatever runs
 * under the same engine. Two tests lean on the fixture; the last one builds two engines in turn
 * and checks that nothing recorded under the first shows up under the second.
 */
#include "engine/platform/Attribution.h"
#include "engine/platform/ProductAnalytics.h"
#include "tests/support/EngineFixture.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Attribution;
using engine::ProductAnalytics;
using Strings = std::vector<std::string>;

class AnalyticsSdkStandInTest : public testing_support::EngineFixture {};

TEST_F(AnalyticsSdkStandInTest, TheProductSdkRecordsIdentityCountersAndTheDeviceTokenInOrder) {
    ProductAnalytics::Init();
    ProductAnalytics::Identify("p1");
    ProductAnalytics::Increment("total_game_complete", 1);
    ProductAnalytics::Increment("total_game_complete", 2);
    ProductAnalytics::Alias("p2");
    ProductAnalytics::SetPushDeviceToken("dev-1");
    const auto& record = ProductAnalytics::Recorded();
    EXPECT_TRUE(record.initialized);
    EXPECT_FALSE(record.debugToken);
    // Alias adds to a list of its own and leaves the identity at p1.
    EXPECT_EQ(record.distinctId, "p1");
    EXPECT_EQ(record.aliases, Strings{"p2"});
    // Increments add up under one name: 1 + 2 = 3, while the call log below keeps the two steps
    // apart.
    EXPECT_EQ(record.counters.at("total_game_complete"), 3);
    EXPECT_EQ(record.pushDeviceToken, engine::JsonValue("dev-1"));
    EXPECT_EQ(record.calls, (Strings{"Init", "Identify p1", "Increment total_game_complete 1",
                                     "Increment total_game_complete 2", "Alias p2", "SetPushDeviceToken"}));
}

// An event sent while stopped is lost, not held back: af_login is still missing after Stop(false).
TEST_F(AnalyticsSdkStandInTest, TheAttributionSdkDropsEventsWhileStoppedAndKeepsOneInstallId) {
    Attribution::SendEvent("ob_1_splash");
    Attribution::Stop(true);
    Attribution::SendEvent("af_login");
    EXPECT_TRUE(Attribution::isStopped());
    Attribution::Stop(false);
    Attribution::SendEvent("ob_2_email");
    EXPECT_EQ(Attribution::Events(), (Strings{"ob_1_splash", "ob_2_email"}));
    const std::string id = Attribution::InstallId();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(Attribution::InstallId(), id);
    Attribution::InstallId("set-by-platform");
    EXPECT_EQ(Attribution::InstallId(), "set-by-platform");
}

// A plain TEST, because it needs to end one engine before making the next. The id lives outside
// the block so that it can be compared after the first engine is gone.
TEST(AnalyticsSdkStandIn, ANewEngineStartsWithNothingRecorded) {
    std::string id;
    {
        engine::Engine first;
        ProductAnalytics::Identify("p1");
        Attribution::Stop(true);
        id = Attribution::InstallId();
    }
    engine::Engine second;
    EXPECT_TRUE(ProductAnalytics::Recorded().calls.empty());
    EXPECT_EQ(ProductAnalytics::Recorded().distinctId, "");
    EXPECT_FALSE(Attribution::isStopped());
    EXPECT_NE(Attribution::InstallId(), id);
}

} // namespace
