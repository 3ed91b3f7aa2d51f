#include "tests/activities/cards/TreasureFixture.h"

#include "activities/cards/treasure/TreasureHuntScene.h"
#include "activities/frame/live/LiveGameEntry.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::TreasureFixture;

// The live class's game host on a canvas of the open scene, with its countdown;
// the class plays the treasure hunt's template from the remote configuration.
class TreasureLiveTest : public TreasureFixture {
protected:
    TreasureLiveTest() : entry(MakeLiveClass()) {}

    void StartClassGame(int seconds) {
        entry->Init({"TREASURE", Set("s1", Card("a", true), Place(10)), seconds});
        ASSERT_TRUE(AwaitClassContent([] {
            auto* manager = engine::Object::FindObjectOfType<TreasureHunterManager>();
            return manager && manager->IsStart;
        }));
    }

    LiveClass::LiveGameEntry* entry;
};

// The last find stops the countdown and shows the result (3 jewels) at once, once.
TEST_F(TreasureLiveTest, TheLastFindStopsTheCountdownAndShowsTheResultOnce) {
    StartClassGame(30);
    EXPECT_TRUE(entry->timeAtkManager->IsCounting());
    TapTreasure("a");
    ASSERT_TRUE(Await([this] { return !entry->results.empty(); }, 200));
    EXPECT_FALSE(entry->timeAtkManager->IsCounting());
    EXPECT_EQ(entry->results, std::vector<std::int32_t>{3});
    Wait(35.0f);
    EXPECT_EQ(entry->results, std::vector<std::int32_t>{3});
}

// The countdown running out first shows the result (1 jewel) at once, once.
TEST_F(TreasureLiveTest, ACountdownRunningOutShowsTheResultOnce) {
    StartClassGame(11);
    ExpectTimeOutResult(*entry);
}

} // namespace
