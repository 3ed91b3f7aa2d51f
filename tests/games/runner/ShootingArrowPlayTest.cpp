#include "tests/games/runner/ShootingArrowFixture.h"

#include "games/runner/shooting_arrow/ShootingArrowController.h"
#include "games/runner/shooting_arrow/ShootingArrowManager.h"
#include "games/runner/shooting_arrow/ShootingCharacterController.h"
#include "games/runner/shooting_arrow/ShootingScoreBoard.h"
#include "games/runner/shooting_arrow/ShootingTargetController.h"

#include "app/ScreenPoints.h"
#include "learning/PaperShootCelebrate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using shooting_testing::ShootingArrowFixture;
using ShootingArrow::ShootingCharacterController;
using ShootingArrow::ShootingTargetController;

class ShootingArrowPlayTest : public ShootingArrowFixture {
protected:
    // A tap on the target with the kind loaded on the bow, and the frames until its hit lands.
    void Shoot(ShootingTargetController& target, int kind = ShootingCharacterController::kNormal) {
        const int hp = target.currentHp;
        ShootAt(*target.gameObject(), kind, [&] { return target.currentHp < hp; });
    }

    static std::string Count(const std::string& word) {
        return Manager().m_ShootingArrowScoreCounterController->scores.at(word)->m_Text->text();
    }
};

// A word of hit_point 3 takes three arrows, each with its hit effect, and is collected at the
// third; the arrow goes back to the bow's pool at each hit.
TEST_F(ShootingArrowPlayTest, AWordOfThreeHitPointsTakesThreeArrows) {
    PlaySet(ShootWord("milk", 1, 3) + "," + ShootWord("bread", 1));
    PlayWithoutWaves();
    ShootingTargetController& milk = Place(0);
    for (int hp : {2, 1}) {
        Shoot(milk);
        EXPECT_EQ(milk.currentHp, hp);
        EXPECT_TRUE(milk.gameObject()->activeSelf());
        EXPECT_GE(Manager().effectGroup->childCount(), 1);
        Step(2);
        EXPECT_TRUE(ArrowsFlying().empty());
        EXPECT_EQ(Count("milk"), "1");
    }
    Shoot(milk);
    EXPECT_FALSE(milk.gameObject()->activeSelf());
    EXPECT_EQ(Count("milk"), "0");
    ASSERT_EQ(Manager().correctWordList.size(), 1u);
    EXPECT_EQ(Manager().correctWordList[0].word, "bread");
    EXPECT_EQ(Bow().unusedArrow.size(), 1u) << "one arrow, reused for every shot";
    EXPECT_EQ(Manager().targetPool.size(), 1u);
}

// The obstacle takes two hits, shows at half size after the first and collects nothing.
TEST_F(ShootingArrowPlayTest, TheObstacleTakesTwoHitsAndCountsForNothing) {
    Breakfast();
    PlayWithoutWaves();
    ShootingTargetController& cloud = Place(0, true);
    EXPECT_EQ(cloud.currentHp, 2);
    Shoot(cloud);
    EXPECT_FLOAT_EQ(cloud.transform()->localScale().x, 0.5f);
    Shoot(cloud);
    EXPECT_FALSE(cloud.gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(cloud.transform()->localScale().x, 1.0f);
    EXPECT_EQ(Manager().correctWordList.size(), 3u);
    EXPECT_EQ(Count("apple"), "2");
}

// A word to collect twice counts 2, 1, 0 on the board, and the board never goes below 0.
TEST_F(ShootingArrowPlayTest, AWordToCollectTwiceCountsDownToZero) {
    Breakfast();
    PlayWithoutWaves();
    EXPECT_EQ(Count("apple"), "2");
    Shoot(Place(0));
    EXPECT_EQ(Count("apple"), "1");
    ASSERT_EQ(Manager().correctWordList[0].collect_count, 1);
    Shoot(Place(0));
    EXPECT_EQ(Count("apple"), "0");
    EXPECT_EQ(Manager().correctWordList.size(), 2u);
    Manager().m_ShootingArrowScoreCounterController->Collect("apple");
    EXPECT_EQ(Count("apple"), "0");
}

// A target that finishes its flight goes back to the pool uncollected and takes no more hits.
TEST_F(ShootingArrowPlayTest, AFinishedFlightCollectsNothing) {
    Breakfast();
    PlayWithoutWaves();
    ShootingTargetController& bread = Place(1);
    ASSERT_TRUE(RunUntil([&] { return !bread.gameObject()->activeSelf(); }, 301));
    EXPECT_FALSE(bread.Flying());
    EXPECT_EQ(Count("bread"), "1");
    EXPECT_EQ(Manager().targetPool.size(), 1u);
    bread.Attacked();
    EXPECT_EQ(bread.currentHp, 1);
}

// A triple shot fires three arrows turned to the aim and 30 degrees either side of it; the
// next kind is the one the machine showed before the tap.
TEST_F(ShootingArrowPlayTest, ATripleShotFansThreeArrows) {
    Breakfast();
    PlayWithoutWaves();
    Step(10);
    Bow().arrowType = ShootingCharacterController::kTriple;
    const int onMachine = Bow().arrowOnMachine;
    const engine::Vector2 aim{300.0f, 900.0f};
    TapAt(aim);
    EXPECT_EQ(Bow().GetArrowType(), ShootingCharacterController::kTriple);
    EXPECT_EQ(Bow().arrowType, onMachine);
    for (auto [animator, state] : {std::pair{Bow().animCharacter, "Shoot"},
                                   {Bow().shootingAnimation, "Shoot"},
                                   {Bow().animMachine, "reload"},
                                   {Bow().animArrow, "transition"}})
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(state)) << state;
    EXPECT_TRUE(Bow().shootingParticleFX->isPlaying());
    const auto arrows = ArrowsFlying();
    ASSERT_EQ(arrows.size(), 3u);
    const engine::Vector3 from = Bow().arrowGroup->position();
    const engine::Vector3 to = Bow().dummyPos->position();
    const float aimed = std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::Rad2Deg - 90.0f;
    std::vector<float> turns;
    for (auto* arrow : arrows) {
        float turn = arrow->transform()->localEulerAngles().z - aimed;
        turns.push_back(std::remainder(turn, 360.0f));
    }
    std::sort(turns.begin(), turns.end());
    EXPECT_NEAR(turns[0], -30.0f, 0.01f);
    EXPECT_NEAR(turns[1], 0.0f, 0.01f);
    EXPECT_NEAR(turns[2], 30.0f, 0.01f);
}

// The laser fires no arrow: the beam attacks a target it touches once, stays 0.75 s with the tap
// blocker, and taps inside that time are dropped.
TEST_F(ShootingArrowPlayTest, TheLaserAttacksOncePerContactAndBlocksTaps) {
    PlaySet(ShootWord("milk", 1, 3) + "," + ShootWord("bread", 1));
    PlayWithoutWaves();
    ShootingTargetController& milk = Place(0);
    Bow().arrowType = ShootingCharacterController::kLaser;
    TapAt({1500.0f, 800.0f});
    EXPECT_TRUE(ArrowsFlying().empty());
    EXPECT_TRUE(Bow().laser->gameObject()->activeSelf());
    EXPECT_TRUE(Bow().animLaser->GetCurrentAnimatorStateInfo(0).IsName("LaserBeam"));
    EXPECT_TRUE(Bow().panelBlock->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return milk.currentHp == 2; }, 5));
    Bow().arrowType = ShootingCharacterController::kNormal;
    TapAt({1500.0f, 800.0f});
    EXPECT_EQ(Bow().GetArrowType(), ShootingCharacterController::kLaser) << "the tap on the blocker shot";
    EXPECT_TRUE(ArrowsFlying().empty());
    // 0.75 s from the shot: 37 frames of 0.02 s after the tap's two.
    Step(30);
    EXPECT_TRUE(Bow().laser->gameObject()->activeSelf());
    EXPECT_EQ(milk.currentHp, 2);
    ASSERT_TRUE(RunUntil([] { return !Bow().laser->gameObject()->activeSelf(); }, 10));
    EXPECT_FALSE(Bow().panelBlock->activeSelf());
    EXPECT_EQ(milk.currentHp, 2);
}

// The last word ends the game once: the cover and the bow's end at once, the guide's cheer after
// the music's four seconds, and one step to the next activity.
TEST_F(ShootingArrowPlayTest, TheLastWordEndsTheGameOnce) {
    testing_support::LogCapture logs;
    PlaySet(ShootWord("bread", 1));
    PlayWithoutWaves();
    Shoot(Place(0));
    EXPECT_TRUE(logs.Contains("Win without enemy"));
    EXPECT_TRUE(logs.Contains("END"));
    EXPECT_FALSE(Manager()._isStart);
    EXPECT_TRUE(Manager().alphaIntroPanel->activeSelf());
    Step(190);
    EXPECT_EQ(ended, 0) << "before the music's four seconds";
    ASSERT_TRUE(Await([this] { return ended > 0; }));
    Step(100);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<PaperShootCelebrate>(true).size(), 1u);
}

} // namespace
