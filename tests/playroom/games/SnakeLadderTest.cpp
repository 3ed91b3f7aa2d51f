// The board game in its scene against the loopback server with the clock and the physics
// stepped: the board's layout and items by the finished games, the walks and landing rules, the
// items' effects, the dice, the end table in both editions, the tutorial and the pieces' cheers.
#include "tests/playroom/games/SnakeLadderFixture.h"
#include "tests/support/LogCapture.h"

#include "playroom/games/boardgame/BGCutOutUi.h"
#include "playroom/games/boardgame/BoardGameTutorial.h"
#include "playroom/games/boardgame/CameraSwitch.h"

#include "foundation/files/Services.h"
#include "learning/RDSoundController.h"

#include "engine/app/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/media/components/Animator.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/VirtualCamera.h"

#include <cmath>

namespace {

using snakeladder_testing::SnakeLadderFixture;

class SnakeLadderTest : public SnakeLadderFixture {};

struct ItemCase {
    int finished;
    std::size_t items;
    int countInGame;
    std::vector<bool> flags; // the unlock flags sent at the start (none sent: empty)
};

class SnakeLadderItemsTest : public SnakeLadderFixture, public testing::WithParamInterface<ItemCase> {};

// The items on the board follow the finished games (the two coins always), and their unlock
// flags are stored; 0 to 2 finished games send nothing but a rebuilt list for a first game. No
// item lies on the first seven cells or on a cell a ladder or snake keeps.
TEST_P(SnakeLadderItemsTest, TheItemsFollowTheFinishedGames) {
    const ItemCase& c = GetParam();
    Open(c.finished);
    ASSERT_FALSE(HasFatalFailure());
    Wait(0.5f);
    std::size_t items = 0;
    for (const auto& item : Game().itemList) items += item->activeSelf() ? 1 : 0;
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(Game().indexCoinList.size(), 2u);
    EXPECT_EQ(Game().completedPlays, c.countInGame);
    std::size_t marked = 0;
    for (int index = 0; index < 50; ++index) {
        if (!Cell(index).isItem) continue;
        ++marked;
        EXPECT_GE(index, 7);
        EXPECT_TRUE(Cell(index).isDropItem) << index;
    }
    EXPECT_EQ(marked, c.items + 2);
    EXPECT_TRUE(Game().snake1Index == 14 || Game().snake1Index == 15) << Game().snake1Index;
    EXPECT_GE(Game().snake3Index, 43);
    EXPECT_LE(Game().snake3Index, 46);
    if (!c.flags.empty()) {
        ASSERT_TRUE(Await([this] { return GameDataSent() == 1; }, 300));
    }
    EXPECT_EQ(GameDataSent(), c.flags.empty() ? 0u : 1u);
    EXPECT_EQ(SentBoardGame().value("unlocked_item", std::vector<bool>{}), c.flags);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SnakeLadderItemsTest,
    testing::Values(ItemCase{0, 0, 0, {false, false, false, false}}, ItemCase{2, 0, 2, {}},
                    ItemCase{3, 1, 3, {true, false, false, false}}, ItemCase{10, 2, 10, {true, true, false, false}},
                    ItemCase{20, 3, 20, {true, true, true, false}}, ItemCase{25, 4, 25, {true, true, true, true}},
                    ItemCase{31, 4, 25, {true, true, true, true}}),
    [](const testing::TestParamInfo<ItemCase>& info) { return "Finished" + std::to_string(info.param.finished); });

// A stored flag list shorter than the items grows to their count, new flags false, before the
// flags of the placed items are set.
TEST_F(SnakeLadderTest, AShortStoredFlagListGrowsToTheItems) {
    LocalDataPlayer::ChildrenGameData()->boardGame.unlocked_item = std::vector<bool>{false};
    Open(10);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([this] { return GameDataSent() == 1; }, 300));
    EXPECT_EQ(SentBoardGame().value("unlocked_item", std::vector<bool>{}),
              (std::vector<bool>{true, true, false, false}));
}

// In school mode no coin lies on the board.
TEST_F(SnakeLadderTest, SchoolModeLaysNoCoins) {
    LocalDataPlayer::ActiveWexa(true);
    testing_support::StoreEmptyNeeds(Zerezore3V::GameControllerSeam::SelectedCharacterType);
    Open(0);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Game().indexCoinList.empty());
    EXPECT_FALSE(Game().canvasCoin->activeSelf());
    LocalDataPlayer::ActiveWexa(false);
}

struct SideBySide {
    int from;
    int other;
    float offset; // the moving piece's place from the cell's centre along x
};
class SnakeLadderSideTest : public SnakeLadderFixture, public testing::WithParamInterface<SideBySide> {};

// A walk that ends on the other piece's cell leaves the two side by side along x, the mover on the
// side its last step says and the other on the opposite side.
TEST_P(SnakeLadderSideTest, AWalkOntoTheOtherPieceStandsBesideIt) {
    Open(0);
    ASSERT_FALSE(HasFatalFailure());
    ClearBoard();
    Stand(Child(), GetParam().from);
    Stand(Bot(), GetParam().other);
    DiceLands(1);
    Roll(GetParam().other - GetParam().from - 1);
    ASSERT_TRUE(Await([] { return !Game().isTurnPlayer; }, 20000));
    const float centre = Cell(GetParam().other).transform()->position().x;
    EXPECT_EQ(Child().currentIndex, GetParam().other);
    EXPECT_NEAR(Child().transform()->position().x - centre, GetParam().offset, 0.01f);
    EXPECT_NEAR(Bot().transform()->position().x - centre, -GetParam().offset, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Rows, SnakeLadderSideTest, testing::Values(SideBySide{5, 8, -0.5f}, SideBySide{10, 13, 0.5f}),
                         [](const testing::TestParamInfo<SideBySide>& info) {
                             return "Onto" + std::to_string(info.param.other);
                         });

// The bot ending on a coin gets nothing and leaves it; the child gets 2 jewels and the coin is
// gone, so a second landing there pays nothing.
TEST_F(SnakeLadderTest, OnlyTheChildTakesACoinAndOnlyOnce) {
    Open(0);
    ASSERT_FALSE(HasFatalFailure());
    ClearBoard();
    const int coinCell = Game().indexCoinList.begin()->first;
    Cell(coinCell).isItem = true;
    Stand(Child(), coinCell - 2);
    Stand(Bot(), coinCell - 1);
    Game().isTurnPlayer = false;
    DiceLands(1);
    Game().tempCharacter = Game().character2Script;
    Roll(0);
    ASSERT_TRUE(AwaitChildsTurn());
    EXPECT_EQ(Bot().currentIndex, coinCell);
    EXPECT_TRUE(Game().indexCoinList.begin()->second->activeSelf());
    EXPECT_EQ(Rewards(), 0u);

    Roll(1);
    ASSERT_TRUE(Await([] { return !Game().isTurnPlayer; }, 30000));
    ASSERT_TRUE(AwaitChildsTurn());
    EXPECT_EQ(Jewels(), std::vector<int>{2});
    EXPECT_FALSE(Game().indexCoinList.begin()->second->activeSelf());
    EXPECT_FALSE(Cell(coinCell).isItem);
    Stand(Child(), coinCell - 1);
    Roll(0);
    ASSERT_TRUE(Await([] { return !Game().isTurnPlayer; }, 30000));
    Wait(3.0f);
    EXPECT_EQ(Rewards(), 1u);
}

class SnakeLadderBackTest : public SnakeLadderFixture, public testing::WithParamInterface<std::pair<int, int>> {};

// The child landing on MoveBack2Spaces moves the bot back: never below cell 3, so from 3 it stays
// and from 4 it goes back one cell.
TEST_P(SnakeLadderBackTest, MoveBackStopsAtCellThree) {
    Open(0);
    ASSERT_FALSE(HasFatalFailure());
    ClearBoard();
    PutItem(20, ItemAbility::MoveBack2Spaces);
    Stand(Child(), 18);
    Stand(Bot(), GetParam().first);
    Roll(1);
    ASSERT_TRUE(Await([] { return !Game().isTurnPlayer; }, 30000));
    EXPECT_EQ(Bot().currentIndex, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Cells, SnakeLadderBackTest, testing::Values(std::pair{3, 3}, std::pair{4, 3}, std::pair{8, 6}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                             return "From" + std::to_string(info.param.first);
                         });

// After MoveBack2Spaces the moved-back piece takes the ladder at its new cell; after
// SwapPositions nothing happens on the new cells.
TEST_F(SnakeLadderTest, MoveBackLandsOnALadderAndASwapLandsOnNothing) {
    Open(0);
    ASSERT_FALSE(HasFatalFailure());
    ClearBoard();
    Game().ladder3Index = 26;
    PutItem(20, ItemAbility::MoveBack2Spaces);
    Stand(Child(), 18);
    Stand(Bot(), 28);
    DiceLands(1);
    Roll(1);
    ASSERT_TRUE(Await([] { return !Game().isTurnPlayer; }, 30000));
    EXPECT_EQ(Bot().currentIndex, 26 + BoardGameManager::LADDER3_OFFSET);
    ASSERT_TRUE(AwaitChildsTurn());

    ClearBoard();
    Game().ladder1Index = 25;
    Stand(Child(), 22);
    Stand(Bot(), 25);
    PutItem(24, ItemAbility::SwapPositions);
    Roll(1);
    ASSERT_TRUE(Await([] { return !Game().isTurnPlayer; }, 30000));
    EXPECT_EQ(Child().currentIndex, 25);
    EXPECT_EQ(Bot().currentIndex, 24);
}

// PlusDice on the bot's turn makes the bot roll again at once.
TEST_F(SnakeLadderTest, PlusDiceOnTheBotsTurnRollsAgain) {
    Open(0);
    ASSERT_FALSE(HasFatalFailure());
    ClearBoard();
    PutItem(21, ItemAbility::PlusDice);
    Stand(Bot(), 20);
    Stand(Child(), 2);
    Game().isTurnPlayer = false;
    Game().tempCharacter = Game().character2Script;
    DiceLands(1);
    Roll(0);
    ASSERT_TRUE(Await([] { return Bot().currentIndex == 21; }, 20000));
    ASSERT_TRUE(Await([] { return Dice().isRoll; }, 20000));
    EXPECT_FALSE(Game().isTurnPlayer);
    ASSERT_TRUE(Await([] { return Bot().currentIndex == 22; }, 20000));
}

struct EndCase {
    bool school;
    bool childWins;
    std::vector<int> jewels;
    bool funRaised;
    int quest;
};
class SnakeLadderEndTest : public SnakeLadderFixture, public testing::WithParamInterface<EndCase> {};

// A roll past the goal stops on cell 49. The end pays 8 jewels for a win and 4 for a loss in the
// ordinary edition and none in school mode; the Fun need rises on a win, and on a loss only in
// school mode; the quest counts only a school win; the finished game is stored, and the
// playroom comes back.
TEST_P(SnakeLadderEndTest, TheEndFollowsItsTable) {
    const EndCase& c = GetParam();
    if (c.school) {
        Setting("wexa_api", server.BaseUrl() + "/wexa/");
        LocalDataPlayer::ActiveWexa(true);
        testing_support::StoreEmptyNeeds(Zerezore3V::GameControllerSeam::SelectedCharacterType);
        Quor::Services::WriteJson(BoardGameData{false, 7}, "BoardGameData", "Resources/Save/");
    }
    Open(7);
    ASSERT_FALSE(HasFatalFailure());
    ClearBoard();
    Stand(Child(), 46);
    Stand(Bot(), 47);
    Game().isTurnPlayer = c.childWins;
    Game().tempCharacter = c.childWins ? Game().character1Script : Game().character2Script;
    const int before = LocalDataPlayer::ChildrenGameData()->boardGame.completed_plays;
    SnakeAndLadder::Character& winner = c.childWins ? Child() : Bot();
    Roll(5);
    ASSERT_TRUE(Await([&] { return winner.currentIndex == 49; }, 20000));
    ASSERT_TRUE(Await([] { return ActiveScene() == "ZereZore3V"; }, 40000));
    EXPECT_EQ(Jewels(), c.jewels);
    EXPECT_EQ(Fun(), c.funRaised ? Zerezore3V::CharacterDailyLife::PercentOfFunGame : 0.0f);
    EXPECT_EQ(QuestCount(), c.quest);
    if (c.school) {
        const auto stored = Quor::Services::ReadJson<BoardGameData>("BoardGameData", "Resources/Save/");
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->game_completes, 8);
        LocalDataPlayer::ActiveWexa(false);
    } else {
        ASSERT_TRUE(Await([&] { return SentBoardGame().value("completed_plays", -1) == before + 1; }, 300));
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, SnakeLadderEndTest,
                         testing::Values(EndCase{false, true, {8}, true, 0}, EndCase{false, false, {4}, false, 0},
                                         EndCase{true, true, {}, true, 1}, EndCase{true, false, {}, true, 0}),
                         [](const testing::TestParamInfo<EndCase>& info) {
                             return std::string(info.param.school ? "School" : "Ordinary") +
                                    (info.param.childWins ? "Win" : "Loss");
                         });

// Taps on the dice through the engine's input: none counts before the intro line is over, during
// a roll or on the bot's turn. The dice resting with "Side1" in the zone rolls 6: the child's
// piece walks six cells.
TEST_F(SnakeLadderTest, TheDiceTakesTapsOnlyOnTheChildsTurnAndSideOneWalksSix) {
    Open(0);
    ASSERT_FALSE(HasFatalFailure());
    ClearBoard();
    DiceLands(6);
    auto tapDice = [this] {
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(Dice().transform()->position());
        cards_testing::FingerTapAt({at.x, at.y}, [this] { Step(); });
    };
    tapDice();
    EXPECT_FALSE(Dice().isRoll);
    EXPECT_TRUE(Dice().isClicked);
    ASSERT_TRUE(AwaitChildsTurn());
    std::vector<int> sides;
    Game().OnRollTheDice.Add([&sides](std::int32_t side) { sides.push_back(side); });
    tapDice();
    ASSERT_TRUE(Await([] { return Dice().isRoll; }, 200));
    tapDice();
    ASSERT_TRUE(Await([&] { return !sides.empty(); }, 20000));
    EXPECT_EQ(sides, std::vector<int>{5});
    ASSERT_TRUE(Await([] { return !Game().isTurnPlayer; }, 20000));
    EXPECT_EQ(Child().currentIndex, 6);
    tapDice();
    ASSERT_TRUE(Await([&] { return sides.size() == 2; }, 20000));
    EXPECT_EQ(sides, (std::vector<int>{5, 5}));
}

// Keeps the dice's body moving at a speed, every physics step.
class Drift : public engine::MonoBehaviour {
public:
    float speed = 0.0f;

protected:
    void FixedUpdate() override {
        auto* body = GetComponent<engine::Rigidbody>();
        if (!body || !body->useGravity() || body->position().y >= 0.7f) return;
        body->WakeUp();
        body->velocity({speed, 0.0f, 0.0f});
    }
};

// A dice that never rests exactly still gives its result once it is slow for a few steps; one
// that never settles is rolled again after a few seconds.
TEST_F(SnakeLadderTest, ANearlyStillDiceGivesItsRollAndARestlessOneRollsAgain) {
    Open(0);
    ASSERT_FALSE(HasFatalFailure());
    ClearBoard();
    DiceLands(3);
    auto* drift = Dice().gameObject()->AddComponent<Drift>();
    drift->speed = 0.01f;
    ASSERT_TRUE(AwaitChildsTurn());
    std::vector<int> sides;
    Game().OnRollTheDice.Add([&sides](std::int32_t side) { sides.push_back(side); });
    Dice().OnMouseDown();
    ASSERT_TRUE(Await([&] { return !sides.empty(); }, 600));
    EXPECT_EQ(sides, std::vector<int>{2});

    // The bot's roll in between also rests nearly still.
    ASSERT_TRUE(AwaitChildsTurn());
    const std::size_t rolled = sides.size();
    drift->speed = 1.0f;
    Dice().OnMouseDown();
    Wait(DiceScript::kRerollSeconds + 2.0f);
    EXPECT_EQ(sides.size(), rolled);
    EXPECT_GT(Dice().transform()->position().y, 1.0f) << "rolled again";
    drift->speed = 0.0f;
    ASSERT_TRUE(Await([&] { return sides.size() == rolled + 1; }, 900));
}

// In school mode the tutorial has no coin step: Next on step 4 ends it and hands the dice over;
// a Next during a pointer's slide is ignored.
TEST_F(SnakeLadderTest, TheSchoolTutorialEndsAfterStepFour) {
    Setting("wexa_api", server.BaseUrl() + "/wexa/");
    LocalDataPlayer::ActiveWexa(true);
    testing_support::StoreEmptyNeeds(Zerezore3V::GameControllerSeam::SelectedCharacterType);
    Open(0);
    ASSERT_FALSE(HasFatalFailure());
    BoardGameTutorial& tutorial = *Game().boardGameTutorial;
    Wait(0.2f);
    EXPECT_EQ(tutorial.stepCount, 5);
    engine::GameObject& next = *tutorial.nextButton->gameObject();
    Tap(next);
    EXPECT_EQ(tutorial.stepIndex, 1);
    Tap(next);
    EXPECT_EQ(tutorial.stepIndex, 2);
    Wait(0.4f);
    Tap(next);
    EXPECT_EQ(tutorial.stepIndex, 2) << "a Next during the slide";
    Wait(1.0f);
    Tap(next);
    EXPECT_EQ(tutorial.stepIndex, 3);
    Tap(next);
    Wait(1.2f);
    EXPECT_EQ(tutorial.stepIndex, 4);
    EXPECT_TRUE(next.activeSelf());
    Tap(next);
    EXPECT_FALSE(next.activeSelf());
    EXPECT_FALSE(Dice().isClicked);
    LocalDataPlayer::ActiveWexa(false);
}

// The top-down lens is 42 degrees from an aspect of 1.7, 55 below; a switch puts the chosen
// camera at 20 and the others at 10.
TEST_F(SnakeLadderTest, TheCamerasFollowTheAspectAndTheSwitch) {
    Open(0);
    ASSERT_FALSE(HasFatalFailure());
    CameraSwitch& cameras = *Game().cameraSwitch;
    auto* set = cameras.GetComponent<CameraSet>();
    set->SetLens(1.7f);
    EXPECT_EQ(cameras.topDownCamera->m_Lens.FieldOfView, 42.0f);
    set->SetLens(1.69f);
    EXPECT_EQ(cameras.topDownCamera->m_Lens.FieldOfView, 55.0f);
    EXPECT_EQ(cameras.startCamera->Priority(), 20);
    cameras.SwitchCamera(cameras.followPlayer.get());
    EXPECT_EQ(cameras.followPlayer->Priority(), 20);
    EXPECT_EQ(cameras.startCamera->Priority(), 10);
    EXPECT_EQ(cameras.topDownCamera->Priority(), 10);
    EXPECT_EQ(cameras.followPlayer->Follow(), Game().characterDovo->transform());
}

// The child's first move greets for 2 s and cheers not; later moves of the child cheer about half
// of the time, the bot's never.
TEST_F(SnakeLadderTest, TheChildsPieceGreetsFirstAndCheersAboutHalfTheTime) {
    Open(0);
    ASSERT_FALSE(HasFatalFailure());
    RDSoundController::Instance()->soundData = std::make_shared<SFXData>();
    testing_support::LogCapture log;
    auto cheers = [&log] {
        std::size_t count = 0;
        for (const auto& entry : log.Entries())
            count += entry.message.find("no sound named Dovo") != std::string::npos ? 1 : 0;
        return count;
    };
    bool settled = false;
    Child().MoveStartPosition(true, true, [&] { settled = true; });
    auto* animator = Child().spriteObject->GetComponent<engine::Animator>();
    EXPECT_TRUE(animator->GetBool("funny"));
    Wait(1.9f);
    EXPECT_FALSE(settled);
    Wait(0.2f);
    EXPECT_TRUE(settled);
    EXPECT_FALSE(animator->GetBool("funny"));
    EXPECT_EQ(cheers(), 0u);
    for (int move = 0; move < 60; ++move) Child().MoveStartPosition(false, true, nullptr);
    const std::size_t childCheers = cheers();
    EXPECT_GT(childCheers, 15u);
    EXPECT_LT(childCheers, 45u);
    for (int move = 0; move < 30; ++move) Bot().MoveStartPosition(false, false, nullptr);
    EXPECT_EQ(cheers(), childCheers);
}

// The cut-out overlay renders with a copy of its material whose stencil test draws outside the
// masks; its own material keeps its test ("always", 8).
TEST_F(SnakeLadderTest, TheCutOutOverlayRendersWithTheStencilNotEqual) {
    auto* overlay = engine::GameObject::Create("Overlay")->AddComponent<BGCutOutUi>();
    EXPECT_EQ(overlay->materialForRendering()->GetInt("_StencilComp"), 6);
    EXPECT_NE(overlay->materialForRendering(), overlay->material());
    EXPECT_EQ(overlay->material()->GetInt("_StencilComp"), 8);
}

} // namespace
