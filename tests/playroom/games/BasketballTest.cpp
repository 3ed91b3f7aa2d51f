// The basketball game opened from the playroom, against the loopback server with the clock and
// the physics stepped: the throw, the goal and the floor, the board's moves, the ball boy, the
// skills, the end's coins and the first game's tutorial.
#include "tests/playroom/games/BasketballFixture.h"
#include "tests/support/LogCapture.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioClip.h"
#include "engine/physics3d/Cloth.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

using basketball_testing::BasketballFixture;

class BasketballTest : public BasketballFixture {
protected:
    // Steps until the ball has been handed back after its shot, counting how often the ball boy
    // put it away to carry it.
    int ShotFetched() {
        int fetched = 0;
        bool shown = true;
        for (int frame = 0; frame < 600; ++frame) {
            Step();
            const bool now = Ball().gameObject()->activeSelf();
            if (shown && !now) ++fetched;
            shown = now;
            if (now && !Ball().IsShoot() && fetched > 0) break;
        }
        return fetched;
    }
    // The jewels of the reward requests after the first `from`.
    std::vector<int> JewelsSince(std::size_t from) const {
        const std::vector<int> all = Jewels();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }
    struct Flags {
        bool storedDone = false, withoutTutorial = false, doTutorial = false;
    };
    // The game opened with the stored flag and the scene's tutorial flags, set as the scene is
    // built, before the game starts.
    void OpenWith(Flags flags) {
        auto record = LocalDataPlayer::ChildrenGameData();
        if (!record) record = std::make_shared<ChildrenGameData>();
        record->basketballGameData.isTutorial = flags.storedDone;
        LocalDataPlayer::ChildrenGameData(record);
        const auto set = engine::SceneManager::sceneLoaded().Add([flags](engine::Scene, engine::LoadSceneMode) {
            if (!Live()) return;
            Game().without_tutorial = flags.withoutTutorial;
            Game().do_tutorial = flags.doTutorial;
        });
        LoadingSceneManager::Instance()->LoadScene(SceneName::Basketball);
        ASSERT_TRUE(Await([] { return Live() && Clock().StartGame(); }, 200));
        engine::SceneManager::sceneLoaded().Remove(set);
    }
    static engine::Vector3 BoardAt() { return Find<Basketball::BasketballBoard>().transform()->position(); }
};

// A quick flick straight up flies into the hoop: one point on the score, "+1" over the hoop; the
// shot then lands, and the ball boy fetches the ball once, by the goal's delayed errand.
TEST_F(BasketballTest, AFlickUpScoresAndTheBallBoyFetchesTheBallOnce) {
    Play();
    Flick(0.0f, 200.0f);
    ASSERT_TRUE(Await([] { return Hoop().GetGoalStatus(); }, 200));
    EXPECT_EQ(Hoop().GoalCount(), 1);
    EXPECT_EQ(Game().score->text(), "1");
    EXPECT_EQ(Hoop().textPopup->text(), "+1");
    EXPECT_EQ(ShotFetched(), 1);
    EXPECT_EQ(Ball().ShootedCount(), 1);
    EXPECT_FALSE(Hoop().GetGoalStatus()) << "the goal is over once the ball is handed back";
}

// In bonus time a goal shows "+2" and counts 2.
TEST_F(BasketballTest, AGoalInBonusTimeCountsTwo) {
    Play();
    Game().bonusTime->isBonusTime = true;
    Flick(0.0f, 200.0f);
    ASSERT_TRUE(Await([] { return Hoop().GetGoalStatus(); }, 200));
    EXPECT_EQ(Hoop().GoalCount(), 2);
    EXPECT_EQ(Hoop().textPopup->text(), "+2");
}

// A release with the finger below the ball throws neither up nor forward: the ball only falls.
TEST_F(BasketballTest, AReleaseBelowTheBallThrowsNeitherUpNorForward) {
    Play();
    const engine::Vector3 start = Ball().transform()->position();
    Flick(0.0f, -150.0f);
    ASSERT_TRUE(Ball().IsShoot());
    Step(5);
    const engine::Vector3 velocity = Ball().GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_LE(velocity.y, 0.0f);
    EXPECT_NEAR(velocity.z, 0.0f, 1e-3f);
    EXPECT_NEAR(Ball().transform()->position().z, start.z, 1e-3f);
}

// Below 4 points the board moves sideways only; from 4 on also in depth; a frozen board stays.
TEST_F(BasketballTest, TheBoardMovesSidewaysBelowFourPointsInDepthFromFourAndNotWhileFrozen) {
    Play();
    auto& board = Find<Basketball::BasketballBoard>();
    const engine::Vector3 before = BoardAt();
    board.RandomPosition(3);
    Step(60);
    EXPECT_NE(BoardAt().x, before.x);
    EXPECT_EQ(BoardAt().y, before.y);
    EXPECT_EQ(BoardAt().z, before.z);
    board.RandomPosition(4);
    Step(60);
    EXPECT_NE(BoardAt().z, before.z);
    EXPECT_GE(BoardAt().z, board.minZ);
    EXPECT_LE(BoardAt().z, board.maxZ);

    const engine::Vector3 frozen = BoardAt();
    Game().freezeBoard->isFreeze = true;
    Flick(0.0f, 200.0f);
    ASSERT_TRUE(Await([] { return Hoop().GoalCount() > 0; }, 200)) << "the board still stands in the arc";
    Step(150);
    EXPECT_EQ(BoardAt(), frozen);
}

// A soft landing (relative speed 8 or less) counts the shot without the bounce; a hard one
// sounds.
TEST_F(BasketballTest, ASoftLandingCountsTheShotWithoutTheBounce) {
    Play();
    testing_support::LogCapture log;
    SoundManager::Instance()->debugSound = true;
    auto& floor = Find<Basketball::GroundCheck>();
    floor.basketballBounce = engine::AudioClip::Create("Bounce", 100, 1, 8000, false);
    Ball().transform()->position({-3.0f, 0.6f, 3.0f});
    Ball().GetComponent<engine::Rigidbody>()->useGravity(true);
    ASSERT_TRUE(Await([&] { return floor.IsGrounded(); }, 200));
    EXPECT_EQ(Ball().ShootedCount(), 1);
    EXPECT_FALSE(log.Contains("PlaySound : Bounce"));

    floor.isGround = false;
    Ball().transform()->position({-3.0f, 1.0f, 3.0f});
    Ball().GetComponent<engine::Rigidbody>()->velocity({0.0f, -12.0f, 0.0f});
    ASSERT_TRUE(Await([&] { return floor.IsGrounded(); }, 200));
    EXPECT_EQ(Ball().ShootedCount(), 2);
    EXPECT_TRUE(log.Contains("PlaySound : Bounce"));
}

// The scale-up skill, bought from the wallet: the board at scale 900 and local y -17 at once, its
// net's cloth on again; at the end of the cool-down scale 700 and local y -10, and the skills
// usable again.
TEST_F(BasketballTest, TheScaleUpSkillResizesTheBoardUntilItsCoolDownEnds) {
    Play();
    auto& skill = *Game().scaleUp;
    engine::Transform* board = skill.board->transform();
    Tap(*skill.skillBtn->gameObject());
    ASSERT_TRUE(Await([&] { return skill.IsScaleUp(); }, 100));
    EXPECT_EQ(board->localScale(), (engine::Vector3{900.0f, 900.0f, 900.0f}));
    EXPECT_EQ(board->localPosition().y, -17.0f);
    EXPECT_TRUE(skill.frameBoard->enabled());
    EXPECT_FALSE(Game().freezeBoard->skillBtn->interactable()) << "all three are off while one runs";
    ASSERT_TRUE(Await([&] { return !skill.IsScaleUp(); }, 500));
    Step(40);
    EXPECT_NEAR(board->localScale().x, 700.0f, 1e-3f);
    EXPECT_NEAR(board->localPosition().y, -10.0f, 1e-3f);
    EXPECT_TRUE(skill.frameBoard->enabled());
    EXPECT_TRUE(Game().freezeBoard->skillBtn->interactable());
    EXPECT_EQ(Jewels(), std::vector<int>{-skill.price});
}

// A skill the wallet cannot cover is not used, whatever the balance label says.
TEST_F(BasketballTest, ASkillTheWalletCannotCoverIsRefused) {
    balance = 1;
    Play();
    Game().playerManager->CurrentCoins(50);
    Tap(*Game().freezeBoard->skillBtn->gameObject());
    Step(30);
    EXPECT_FALSE(Game().freezeBoard->IsFreeze());
    EXPECT_TRUE(Jewels().empty());
}

// At time-up every point is paid as a jewel, the Fun need is raised by half and the quest
// reported; a game without a point pays nothing and leads back at once after its panel.
TEST_F(BasketballTest, TheEndPaysEveryPointAndLeadsBackToThePlayroom) {
    struct Case {
        std::int32_t points;
        std::vector<int> paid;
    };
    for (const Case& c : {Case{3, {3}}, Case{0, {}}}) {
        SCOPED_TRACE(c.points);
        testing_support::StoreEmptyNeeds(played);
        const int quests = std::max(QuestCount(), 0);
        Play();
        const std::size_t before = Jewels().size();
        Hoop().goalCount = c.points;
        Clock().remainingDuration = 0;
        ASSERT_TRUE(Await([] { return !Live() || Clock().panelCompareReward->activeSelf(); }, 400));
        if (Live()) {
            EXPECT_EQ(Clock().totalCoinText->text(), std::to_string(c.points));
        }
        ASSERT_TRUE(Await([] { return ActiveScene() == "ZereZore3V"; }, 1000));
        EXPECT_EQ(JewelsSince(before), c.paid);
        // Raised to half, less the little it drains on the wall clock while the room loads.
        EXPECT_LE(Fun(), 50.0f);
        EXPECT_GE(Fun(), 45.0f);
        EXPECT_EQ(QuestCount(), quests + 1);
    }
}

// Without the tutorial the count-down starts at once whatever the stored flag says; with
// `do_tutorial` the stored flag is cleared and sent, and the tutorial runs with its 2 jewels.
TEST_F(BasketballTest, WithoutTheTutorialTheCountDownStartsAtOnce) {
    OpenWith({.storedDone = false, .withoutTutorial = true});
    EXPECT_FALSE(Game().tutorial->activeSelf());
    EXPECT_FALSE(Clock().TimeUp()) << "the count-down runs";
    Step(5);
    EXPECT_TRUE(Jewels().empty());
}

TEST_F(BasketballTest, DoTutorialClearsTheStoredFlagAndRunsTheTutorial) {
    OpenWith({.storedDone = true, .doTutorial = true});
    EXPECT_TRUE(Game().tutorial->activeSelf());
    EXPECT_TRUE(Clock().TimeUp()) << "no count-down during the tutorial";
    ASSERT_TRUE(Await([this] { return !Sent().empty() && !Jewels().empty(); }, 100));
    EXPECT_NE(Sent().front().find(R"("basketballGameData":{"isTutorial":false})"), std::string::npos);
    EXPECT_EQ(Jewels(), std::vector<int>{2});
}

// The tutorial: two landed throws bring the skill hint, the freeze skill the frozen practice,
// and 22 s later the real game's count-down, with the goals of the practice not counted and the
// flag stored as done and sent.
TEST_F(BasketballTest, TheTutorialTakesTheChildFromTwoThrowsThroughTheFreezeSkillToTheGame) {
    Open(false);
    auto& tutorial = Find<Basketball::Tutorial>();
    for (int shot = 0; shot < 2; ++shot) {
        EXPECT_FALSE(tutorial.textBuySkill->gameObject()->activeSelf()) << shot;
        Flick(0.0f, 200.0f);
        ASSERT_TRUE(Await([] { return Find<Basketball::GroundCheck>().IsGrounded(); }, 300));
        ShotFetched();
    }
    EXPECT_EQ(tutorial.textBuySkill->text(), "Then try using this skill");
    ASSERT_TRUE(Await([&] { return tutorial.fingerStep3->activeSelf(); }, 100));
    EXPECT_GT(Hoop().GoalCount(), 0);
    Tap(*Game().freezeBoard->skillBtn->gameObject());
    ASSERT_TRUE(Await([] { return Game().freezeBoard->IsFreeze(); }, 100));
    EXPECT_EQ(tutorial.textBuySkill->text(), "Now Shoot The Ball");
    EXPECT_FALSE(tutorial.fingerStep3->activeSelf());
    const std::size_t sentBefore = Sent().size();
    ASSERT_TRUE(Await([] { return !Clock().TimeUp(); }, 1300));
    EXPECT_TRUE(LocalDataPlayer::ChildrenGameData()->basketballGameData.isTutorial);
    EXPECT_EQ(Game().score->text(), "00");
    ASSERT_TRUE(Await([&] { return Sent().size() > sentBefore; }, 100));
    EXPECT_NE(Sent().back().find(R"("basketballGameData":{"isTutorial":true})"), std::string::npos);
    ASSERT_TRUE(Await([] { return Clock().StartGame(); }, 300));
    EXPECT_EQ(Hoop().GoalCount(), 0);
}

} // namespace
