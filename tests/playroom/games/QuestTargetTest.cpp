// The playroom's way from a quest to its game, with the built-in quests.
#include "tests/playroom/games/LuckyWheelFixture.h"

#include "playroom/world/InterfaceControl.h"

#include "tests/support/LogCapture.h"

#include <string>

namespace {

using luckywheel_testing::LuckyWheelFixture;

class QuestTargetTest : public LuckyWheelFixture {};

// A PlayGame quest loads its game's scene; the ConsumeItem quest "first_meal" the eating game
// for Ombly (3), the last of the characters that eat, and nothing for Robot (4); a quest of
// another kind or none by that id loads nothing.
TEST_F(QuestTargetTest, AQuestOpensTheSceneOfItsGame) {
    struct Case {
        std::string quest;
        CharacterType selected;
        std::string loads; // empty: no scene
    };
    for (const Case& c :
         {Case{"daily_wheel", CharacterType::Dovo, "LuckyWheel"},
          Case{"daily_moles", CharacterType::Dovo, "WrackAMoleCard"},
          Case{"first_meal", CharacterType::Ombly, "EatingGame"}, Case{"first_meal", CharacterType::Robot, ""},
          Case{"daily_speak", CharacterType::Dovo, ""}, Case{"no_such_quest", CharacterType::Dovo, ""}}) {
        Zerezore3V::GameControllerSeam::SelectedCharacterType = c.selected;
        testing_support::LogCapture loads;
        PlayRoom::InterfaceControl::GoQuestById(c.quest);
        EXPECT_EQ(loads.Contains("LoadScene:"), !c.loads.empty()) << c.quest;
        EXPECT_TRUE(c.loads.empty() || loads.Contains("LoadScene:" + c.loads)) << c.quest;
        Step(2);
    }
}

TEST(QuestTargetCodesTest, EachGameCodeNamesItsScene) {
    EXPECT_EQ(PlayRoom::InterfaceControl::GameScene("LUCKY_WHEEL"), SceneName::LuckyWheel);
    EXPECT_EQ(PlayRoom::InterfaceControl::GameScene("EATINGGAME"), SceneName::EatingGame);
    EXPECT_EQ(PlayRoom::InterfaceControl::GameScene("WRACKAMOLE"), SceneName::WrackAMoleCard);
    EXPECT_EQ(PlayRoom::InterfaceControl::GameScene("lucky_wheel"), std::nullopt);
    EXPECT_EQ(PlayRoom::InterfaceControl::GameScene(""), std::nullopt);
}

} // namespace
