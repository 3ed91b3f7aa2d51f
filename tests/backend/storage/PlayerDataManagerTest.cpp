/*
 * Tests the player's record: its first write, the A/B group, the level rules and the rebuilding of
 * the service from its file. The group decides which bound applies to a level, the tour's own
 * quest count or the limit the caller passes. Tests reach the service through its instance and
 * compare both its state and the saved JSON.
 */
#include "backend/storage/PlayerDataManager.h"

#include "seams/activities/QuestDataMapper.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/ServiceFunction.h"
#include "tests/backend/BackendFixture.h"

#include "engine/core/GameObject.h"
#include "engine/files/Files.h"

#include <gtest/gtest.h>

namespace {

class PlayerDataManagerTest : public backend_testing::BackendFixture {
protected:
    // Looks the instance up on each call, so no pointer is kept past ForceDestroy.
    PlayerDataManager& Manager() { return *PlayerDataManager::Instance(); }

    // A tour of two sections with two and three quests.
    void LoadTour() {
        // Five quests in all, so levels run from 0 to 4.
        QuestDataMapper::Instance()->_questList = {{"s1", "", "", {{}, {}}}, {"s2", "", "", {{}, {}, {}}}};
    }
};

TEST_F(PlayerDataManagerTest, AFreshInstallWritesANewRecordOnFirstUse) {
    EXPECT_EQ(Manager().Name(), "Player");
    EXPECT_EQ(engine::Files::ReadText(dataPath() / "Resources/Save/@username/Script/PlayerData.json"),
              R"({"Name":"Player","GameList":{},"AbTestId":0,"isAbUpdate":false})");
}

TEST_F(PlayerDataManagerTest, GroupBOfTheAccountHoldsUntilAGroupIsChosenByHand) {
    auto user = std::make_shared<UserData>();
    user->mode = "B";
    LocalDataPlayer::UserData(user);
    EXPECT_EQ(Manager().AbTestId(), 1);
    Manager().AbTestId(0);
    // Running the set-up again while the account still says B must not undo the choice of 0.
    Manager().Initial();
    EXPECT_EQ(Manager().AbTestId(), 0);
}

TEST_F(PlayerDataManagerTest, AdvanceLevelStopsAtTheLimitAndRaisesTheMaximum) {
    struct Case {
        std::int32_t active, max, limit, activeAfter, maxAfter;
    };
    // At the limit nothing moves; 1 goes to 2 and lifts the maximum with it; a maximum of 5 is not
    // lowered when the level only reaches 2.
    const Case cases[] = {{3, 3, 3, 3, 3}, {1, 1, 3, 2, 2}, {1, 5, 3, 2, 5}};
    for (const Case& c : cases) {
        auto& game = Manager().GetGameData();
        game.ActiveLevel = c.active;
        game.MaxLevel = c.max;
        Manager().AdvanceLevel(c.limit);
        EXPECT_EQ(game.ActiveLevel, c.activeAfter);
        EXPECT_EQ(game.MaxLevel, c.maxAfter);
    }
}

TEST_F(PlayerDataManagerTest, SetActiveLevelStaysWithinTheTourInGroupAAndTheLimitInGroupB) {
    LoadTour();
    EXPECT_EQ(Manager().GetMaxLevel(GameType::VorlexTour), 4);
    // Group A ignores the limit of 10: level 5 lies past the tour's last level, 4, so the level
    // stays 0. Level 4 is then taken although the limit passed is 0.
    Manager().SetActiveLevel(GameType::VorlexTour, 5, 10);
    EXPECT_EQ(Manager().GetActiveLevel(), 0);
    Manager().SetActiveLevel(GameType::VorlexTour, 4, 0);
    EXPECT_EQ(Manager().GetActiveLevel(), 4);
    // Read back from the file, which shows that setting the level also saved it.
    EXPECT_EQ(ServiceFunction::Read<PlayerDataManager::PlayerData>("PlayerData")->GameList.find("VorlexTour")->second.ActiveLevel, 4);

    // In group B the limit counts instead of the tour: 7 is accepted with limit 7 though the tour
    // ends at 4, and 8 is refused.
    Manager().AbTestId(1);
    Manager().SetActiveLevel(GameType::VorlexTour, 7, 7);
    EXPECT_EQ(Manager().GetActiveLevel(), 7);
    Manager().SetActiveLevel(GameType::VorlexTour, 8, 7);
    EXPECT_EQ(Manager().GetActiveLevel(), 7);

    Manager().SetData("progress");
    // Empty data is ignored and the earlier text stays.
    Manager().SetData("");
    EXPECT_EQ(Manager().GetData(), "progress");
    Manager().Reset(GameType::VorlexTour);
    EXPECT_EQ(Manager().GetActiveLevel(), 0);
    EXPECT_EQ(Manager().GetData(), "none");
}

TEST_F(PlayerDataManagerTest, ForceDestroyRemovesTheServiceAndANewOneReadsTheFile) {
    Manager().Name("Ann");
    Manager().ForceDestroy();
    // Lets a frame pass for the removal to take effect before IsLive is asked.
    Step(1);
    EXPECT_FALSE(PlayerDataManager::IsLive());
    EXPECT_EQ(Manager().Name(), "Ann");
}

} // namespace
