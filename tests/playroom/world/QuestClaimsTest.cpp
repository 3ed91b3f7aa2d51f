/*
 * Checks how rewards of quests, of the daily track and of the total track are claimed, using three
 * small configuration files written for each test. Buying an item completes quests; claiming one
 * adds its points to both tracks, and the points reached decide which steps can be claimed. Each
 * step has a saved state with a claimed mark, and the tests compare those marks, the returned
 * coins and the points. Some tests set the points directly to stand just below or on a step, and
 * others restart the tracker to see what reached the disk.
 */
#include "playroom/world/QuestDataManager.h"

#include "tests/support/EngineFixture.h"

#include "engine/files/Files.h"
#include "engine/files/Resources.h"
#include "engine/text/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quest_claims {

using engine::DateTime;
using Zerezore3V::ProgressSaveData;
using Zerezore3V::QuestDataManager;
using Zerezore3V::RewardData;

// A bought item completes "buy" (Point 10, Coin 5) and "buy_key" (a key twice, Point 1).
constexpr const char* kQuests = R"([
  {"id":"buy","active_condition":{"type":1,"data":{"days":1}},
   "achieve_condition":{"type":3,"amount":1,"data":{"item_id":"","amount":1}},
   "rewards":[{"type":0,"data":{"value":10}},{"type":1,"id":"jewel","data":{"value":5}}]},
  {"id":"buy_key","active_condition":{"type":1,"data":{"days":1}},
   "achieve_condition":{"type":3,"amount":1,"data":{"item_id":"","amount":1}},
   "rewards":[{"type":6,"data":{"key":"k"}},{"type":6,"data":{"key":"k"}},{"type":0,"data":{"value":1}}]},
  {"id":"open","active_condition":{"type":1,"data":{"days":1}},
   "achieve_condition":{"type":3,"amount":1,"data":{"item_id":"toy","amount":1}}}
])";
// Two daily steps of one point, the second holding points of its own, and a last one at 40.
constexpr const char* kDaily = R"([
  {"rewards":[{"type":1,"data":{"value":2}}],"point":20},
  {"rewards":[{"type":1,"data":{"value":3}},{"type":0,"data":{"value":4}}],"point":20},
  {"rewards":[{"type":1,"data":{"value":6}}],"point":40}
])";
// A total step at 10 points with coins, one at 11 with points only.
constexpr const char* kTotal = R"([
  {"rewards":[{"type":1,"data":{"value":7}}],"point":10},
  {"rewards":[{"type":0,"data":{"value":1}},{"type":1,"data":{"value":8}}],"point":11}
])";

// The time of day is deliberately not midnight: key dates are expected as 00:00:00, which shows
// that only the day is kept.
const DateTime kMonday(2026, 3, 2, 9, 30, 0, engine::DateTimeKind::Utc);

// Keeps one entry for each reward, with 0 for those that are not coins, so a comparison also
// covers their number and order.
std::vector<std::int32_t> Coins(const std::vector<RewardData>& rewards) {
    std::vector<std::int32_t> coins;
    for (const RewardData& reward : rewards) coins.push_back(reward.CoinValue());
    return coins;
}

// The marks follow the order of the saved states, which hold one entry per configured step.
std::vector<bool> Marks(const std::vector<ProgressSaveData>& states) {
    std::vector<bool> marks;
    for (const ProgressSaveData& state : states) marks.push_back(state.claimed);
    return marks;
}

class QuestClaims : public testing_support::EngineFixture {
protected:
    QuestClaims() {
        const auto root = dataPath() / "assets";
        // The folder has to exist before the files are written, and the files, the resource root
        // and the clock have to be set before Init, which builds the tracker from them.
        engine::Files::CreateFolder(root / "Config");
        engine::Files::WriteText(root / "Config/QuestDatas.json", kQuests);
        engine::Files::WriteText(root / "Config/DailyQuestProgress.json", kDaily);
        engine::Files::WriteText(root / "Config/TotalRewardProgress.json", kTotal);
        engine::Resources::SetRoot(root);
        engine::Clock::Set(kMonday, {});
        Tracker().Init();
    }

    // Asks for the instance at each call, since Restart replaces it; a reference taken before a
    // restart must not be used after it.
    QuestDataManager& Tracker() { return *QuestDataManager::Instance(); }
    // A new tracker from the save on disk, as at the next start of that day.
    QuestDataManager& Restart() {
        // What lived only in memory is lost here, so whatever the new tracker knows was saved. The
        // configuration and the clock stay as they were.
        Tracker().ForceDestroy();
        Step();
        Tracker().Init();
        return Tracker();
    }
};

TEST_F(QuestClaims, AQuestClaimAppliesItsPointsOnceAndReturnsEveryReward) {
    std::vector<RewardData> rewards;
    EXPECT_FALSE(Tracker().TryClaimReward("buy", rewards)) << "not completed yet";
    // Buying a car completes "buy" but not "open", which wants the item "toy".
    Tracker().DoBuyItem("car", 1);
    ASSERT_TRUE(Tracker().TryClaimReward("buy", rewards));
    EXPECT_EQ(Coins(rewards), (std::vector<std::int32_t>{0, 5}));
    EXPECT_EQ(rewards[0].type, RewardData::Type::Point) << "the points come back as well";
    EXPECT_EQ(Tracker().DailyProgressionPoint(), 10);
    EXPECT_EQ(Tracker().TotalProgressionPoint(), 10);
    EXPECT_FALSE(Tracker().TryClaimReward("buy", rewards));
    // The list still held two rewards from the claim before, so a failed claim empties it.
    EXPECT_TRUE(rewards.empty());
    EXPECT_FALSE(Tracker().TryClaimReward("open", rewards)) << "an open quest is not claimed";

    // The claim was written at once: a tracker read from disk finds it claimed.
    QuestDataManager& next = Restart();
    EXPECT_EQ(next.DailyProgressionPoint(), 10);
    EXPECT_FALSE(next.TryClaimReward("buy", rewards));
}

TEST_F(QuestClaims, AKeyGrantedTwiceKeepsItsFirstDate) {
    Tracker().DoBuyItem("car", 1);
    std::vector<RewardData> rewards;
    std::vector<std::string> claimed;
    Tracker().OnClaimQuestReward.Add([&](const std::string& id) { claimed.push_back(id); });
    ASSERT_TRUE(Tracker().TryClaimReward("buy_key", rewards));
    EXPECT_EQ(rewards.size(), 3u);
    // The quest grants key "k" twice in one claim, yet a single entry is stored.
    ASSERT_EQ(Tracker().allSaveQuests.key_quests.size(), 1u);
    EXPECT_EQ(Tracker().allSaveQuests.key_quests[0].create_date, "2026-03-02 00:00:00Z");
    // A day later a second entry, or an overwritten one, would carry 2026-03-03.
    engine::Clock::Set(kMonday.AddDays(1), {});
    RewardData key;
    key.type = RewardData::Type::KeyQuest;
    key.data = {{"key", "k"}};
    Tracker().ClaimInternalQuestReward(key);
    EXPECT_EQ(Tracker().allSaveQuests.key_quests.size(), 1u);
    EXPECT_EQ(Tracker().allSaveQuests.key_quests[0].create_date, "2026-03-02 00:00:00Z");
    // Granting the key directly raises no claim event; only the quest's own claim did.
    EXPECT_EQ(claimed, std::vector<std::string>{"buy_key"});
}

TEST_F(QuestClaims, TheTotalUpdateRisesWhenAClaimLiftsThePointsOverAStep) {
    std::vector<std::vector<std::int32_t>> updates;
    Tracker().OnTotalRewardUpdate.Add([&](const std::vector<RewardData>& ready) { updates.push_back(Coins(ready)); });
    // Set directly, which raises no update: the first one recorded has to come from the claim.
    Tracker().allSaveQuests.total_point = 9;
    EXPECT_FALSE(Tracker().CheckTotalReward()) << "one point short of the first step";
    Tracker().DoBuyItem("car", 1);
    std::vector<RewardData> rewards;
    ASSERT_TRUE(Tracker().TryClaimReward("buy", rewards));
    // 9 + 10. "buy_key" was completed by the same purchase but is not claimed, so its point is not
    // counted.
    EXPECT_EQ(Tracker().TotalProgressionPoint(), 19);
    // Both steps are reached; the points of the second are left out of the announcement.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0], (std::vector<std::int32_t>{7, 8}));
    EXPECT_EQ(Marks(Tracker().TotalProgressionSaveDatas()), (std::vector<bool>{false, false})) << "nothing marked";
}

TEST_F(QuestClaims, TheTotalClaimMarksItsStepsEvenAsAPreview) {
    // Exactly the first step's points, which counts as reached; the step at 11 stays closed.
    Tracker().allSaveQuests.total_point = 10;
    std::vector<RewardData> rewards;
    ASSERT_TRUE(Tracker().TryClaimTotalReward(rewards, false));
    EXPECT_EQ(Coins(rewards), std::vector<std::int32_t>{7});
    EXPECT_EQ(Marks(Tracker().TotalProgressionSaveDatas()), (std::vector<bool>{true, false}));
    // The mark set by the preview makes the second call find nothing, unlike the daily track,
    // where a preview leaves the marks alone.
    EXPECT_FALSE(Tracker().TryClaimTotalReward(rewards, false));
}

TEST_F(QuestClaims, StepsOfOnePointShareAnOpenStateOnlyInAPreview) {
    // Reaches both steps of 20 and stays one short of 40.
    Tracker().allSaveQuests.daily_point = 39;
    std::vector<RewardData> rewards;
    // A preview: both steps of 20 find the first state open; the step of 40 is not reached.
    ASSERT_TRUE(Tracker().TryClaimDailyRewards(rewards, false));
    EXPECT_EQ(Coins(rewards), (std::vector<std::int32_t>{2, 3})) << "the step's points are left out";
    EXPECT_EQ(Marks(Tracker().DailyProgressionSaveDatas()), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Tracker().DailyProgressionPoint(), 39) << "a preview applies nothing";

    // The claim: each step takes the first open state of its point, and the step's points come with it.
    ASSERT_TRUE(Tracker().TryClaimDailyRewards(rewards, true));
    EXPECT_EQ(Coins(rewards), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(Marks(Tracker().DailyProgressionSaveDatas()), (std::vector<bool>{true, true, false}));
    // 39 + 4: the second step's points are applied to both tracks although the returned list
    // leaves them out. The total started at 0 and so stands at 4.
    EXPECT_EQ(Tracker().DailyProgressionPoint(), 43);
    EXPECT_EQ(Tracker().TotalProgressionPoint(), 4);
    // The points reached the last step, whose coins wait.
    EXPECT_TRUE(Tracker().IsDailyQuestComplete());
    EXPECT_FALSE(Tracker().IsQuestAllClaimed());
    // The 43 points now cover the step at 40, and since the first two are marked, only its 6 coins
    // come back.
    ASSERT_TRUE(Tracker().TryClaimDailyRewards(rewards, true));
    EXPECT_EQ(Coins(rewards), std::vector<std::int32_t>{6});
    EXPECT_FALSE(Tracker().TryClaimDailyRewards(rewards, true)) << "every reached step is claimed";
    EXPECT_FALSE(Tracker().IsDailyQuestComplete()) << "the last step is claimed";
    EXPECT_TRUE(Tracker().IsQuestAllClaimed());
    EXPECT_EQ(Marks(Restart().DailyProgressionSaveDatas()), (std::vector<bool>{true, true, true}));
}

TEST_F(QuestClaims, TheDailyTrackStateAroundItsLastStep) {
    QuestDataManager& q = Tracker();
    EXPECT_FALSE(q.IsDailyQuestComplete());
    EXPECT_FALSE(q.IsQuestAllClaimed());
    q.allSaveQuests.daily_point = 39;
    EXPECT_FALSE(q.IsDailyQuestComplete()) << "one point below the largest step";
    q.allSaveQuests.daily_point = 40;
    EXPECT_TRUE(q.IsDailyQuestComplete());
    // The last step claimed alone: complete no more, yet not all claimed.
    q.DailyProgressionSaveDatas().back().claimed = true;
    EXPECT_FALSE(q.IsDailyQuestComplete());
    // The two steps of 20 are still open.
    EXPECT_FALSE(q.IsQuestAllClaimed());
    q.DailyProgressionSaveDatas().clear();
    EXPECT_FALSE(q.IsDailyQuestComplete()) << "no track, nothing to complete";
    // With no states left, no unclaimed one can be found, so everything counts as claimed.
    EXPECT_TRUE(q.IsQuestAllClaimed());
}

TEST_F(QuestClaims, NoReachedStepGivesNothing) {
    // Starts with one blank reward, so the empty list below proves that the failed claim cleared
    // it.
    std::vector<RewardData> rewards{{}};
    // The points are passed in here, 19 being one below the first step; the next call uses the
    // tracker's own, still 0.
    EXPECT_FALSE(
        Tracker().ClaimProgressReward(19, Tracker().DailyQuestProgress(), Tracker().DailyProgressionSaveDatas(), true));
    EXPECT_FALSE(Tracker().TryClaimDailyRewards(rewards, true));
    EXPECT_TRUE(rewards.empty());
    std::int32_t lesson = 5;
    EXPECT_FALSE(Tracker().TryClaimLearningPathReward(lesson, true));
    // A failed claim overwrites the caller's 5 with -1, so the number passed in does not survive.
    EXPECT_EQ(lesson, -1);
}

} // namespace quest_claims
