#include "playroom/world/QuestDataManager.h"

#include "backend/storage/LocalDataPlayer.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Zerezore3V::QuestData;
using Zerezore3V::QuestDataManager;
using Zerezore3V::QuestType;

class QuestDataManagerTest : public testing_support::EngineFixture {};

QuestData PlayGame(std::vector<std::string> games, int score, int amount) {
    QuestData quest;
    quest.type = QuestType::PlayGame;
    quest.game_list = std::move(games);
    quest.score = score;
    quest.amount = amount;
    return quest;
}

TEST_F(QuestDataManagerTest, WithoutTablesNothingMoves) {
    QuestDataManager::Init();
    EXPECT_TRUE(QuestDataManager::Quests().empty());
    EXPECT_FALSE(QuestDataManager::DoPlayGame("WRACKAMOLE", 3));
}

TEST_F(QuestDataManagerTest, InitLoadsTheTablesOnce) {
    int loads = 0;
    QuestDataManager::loadQuestTables = [&] {
        ++loads;
        return std::vector<QuestData>{PlayGame({"WRACKAMOLE"}, 0, 2)};
    };
    QuestDataManager::Init();
    ASSERT_TRUE(QuestDataManager::DoPlayGame("WRACKAMOLE", 3));
    QuestDataManager::Init();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(QuestDataManager::Quests()[0].count, 1); // not reloaded over the count
}

// The client organisation's mode keeps no quests: a play there counts nothing, and afterwards
// the same play counts as usual.
TEST_F(QuestDataManagerTest, TheClientOrganisationsModeCountsNothing) {
    QuestDataManager::loadQuestTables = [] { return std::vector<QuestData>{PlayGame({"QUIZ"}, 0, 2)}; };
    QuestDataManager::Init();
    LocalDataPlayer::ChangeMode(true);
    EXPECT_FALSE(QuestDataManager::DoPlayGame("QUIZ", 100));
    EXPECT_EQ(QuestDataManager::Quests()[0].count, 0);
    LocalDataPlayer::ChangeMode(false);
    EXPECT_TRUE(QuestDataManager::DoPlayGame("QUIZ", 100));
    EXPECT_EQ(QuestDataManager::Quests()[0].count, 1);
}

// Which quests a report moves: the game must be listed, the score reach the
// quest's, the quest be a PlayGame one and still open.
TEST_F(QuestDataManagerTest, CountsOnlyOpenPlayGameQuestsThatListTheGameAtTheirScore) {
    QuestData done = PlayGame({"WRACKAMOLE"}, 0, 1);
    done.isComplete = true;
    QuestData feed = PlayGame({"WRACKAMOLE"}, 0, 1);
    feed.type = QuestType::Feed;
    QuestDataManager::loadQuestTables = [&] {
        return std::vector<QuestData>{PlayGame({"REPEAT_GAME", "WRACKAMOLE"}, 3, 5), // listed, score equal: counts
                                      PlayGame({"WRACKAMOLE"}, 4, 5),                // asks more than 3
                                      PlayGame({"REPEAT_GAME"}, 0, 5),               // another game
                                      done, feed};
    };
    QuestDataManager::Init();
    EXPECT_TRUE(QuestDataManager::DoPlayGame("WRACKAMOLE", 3));
    const std::vector<int> expected{1, 0, 0, 0, 0};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(QuestDataManager::Quests()[i].count, expected[i]) << "quest " << i;
    EXPECT_FALSE(QuestDataManager::DoPlayGame("WRACKAMOLE", 2));
}

TEST_F(QuestDataManagerTest, AQuestCompletesAtItsAmountAndThenStops) {
    QuestDataManager::loadQuestTables = [] { return std::vector<QuestData>{PlayGame({"WRACKAMOLE"}, 0, 2)}; };
    QuestDataManager::Init();
    EXPECT_TRUE(QuestDataManager::DoPlayGame("WRACKAMOLE", 0));
    EXPECT_FALSE(QuestDataManager::Quests()[0].isComplete);
    EXPECT_TRUE(QuestDataManager::DoPlayGame("WRACKAMOLE", 0));
    EXPECT_TRUE(QuestDataManager::Quests()[0].isComplete);
    EXPECT_FALSE(QuestDataManager::DoPlayGame("WRACKAMOLE", 0));
    EXPECT_EQ(QuestDataManager::Quests()[0].count, 2);
}

} // namespace
