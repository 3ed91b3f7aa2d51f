#include "tests/games/runner/ShootingArrowFixture.h"

#include "games/runner/shooting_arrow/ShootingArrowManager.h"
#include "games/runner/shooting_arrow/ShootingEnemy.h"
#include "games/runner/shooting_arrow/ShootingStation.h"

#include "app/ScreenPoints.h"
#include "learning/PaperShootCelebrate.h"

#include "engine/app/Input.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using shooting_testing::ShootingArrowFixture;
using ShootingArrow::EnemyManager;
using ShootingArrow::ShootingCharacterController;

constexpr float kNever = 1.0e9f;
constexpr float kDt = 0.02f;

// A set whose enemy comes in every game, played until the enemy's entrance has ended.
class ShootingEnemyTest : public ShootingArrowFixture {
protected:
    static constexpr const char* kEnemySet = R"(,"enemy_spawn":true)";

    void Fight(const std::string& words) {
        PlaySet(words, kEnemySet);
        PlayWithoutWaves();
        if (HasFatalFailure()) return;
        Manager().countDownEnemyDebut = 0;
        ASSERT_TRUE(RunUntil([] { return Detection().enemyIsReady; }, 400));
        Enemy().timeBtwShot = kNever;
        Step();
    }

    static EnemyManager& Enemy() { return *Manager().enemyManager; }
    static ShootingArrow::EnemyDetection& Detection() { return *Manager().enemyDetection; }
    static ShootingArrow::Shooter& Station() { return *ShootingArrow::Shooter::instance(); }
    static std::size_t Bullets() {
        return engine::GameObject::FindGameObjectsWithTag(ShootingArrow::kBulletTag).size();
    }

    // The enemy's next shot at once; no more after it.
    engine::GameObject* OneBullet() {
        Enemy().timeBtwShot = 0.0f;
        Step();
        Enemy().timeBtwShot = kNever;
        return engine::GameObject::FindWithTag(ShootingArrow::kBulletTag);
    }

    void HitEnemy() {
        const int hp = Detection().hp;
        ShootAt(*Enemy().gameObject(), ShootingCharacterController::kNormal, [hp] { return Detection().hp < hp; });
    }
};

// The warning comes once the play time passes the drawn 6 to 12 s: the cover, no more targets,
// and four seconds later the enemy, whose entrance's end makes it a target and lifts the cover.
TEST_F(ShootingEnemyTest, TheWarningComesSixToTwelveSecondsIntoPlay) {
    PlaySet(ShootWord("bread", 1) + "," + ShootWord("milk", 1), kEnemySet);
    StartPlay();
    ShootingArrow::ShootingArrowManager& manager = Manager();
    EXPECT_TRUE(manager.enemyCanSpawn);
    EXPECT_GE(manager.countDownEnemyDebut, 6);
    EXPECT_LE(manager.countDownEnemyDebut, 12);
    ASSERT_TRUE(RunUntil([&] { return manager.warningPanel->activeSelf(); }, 700));
    EXPECT_GT(manager.currentTimer, static_cast<float>(manager.countDownEnemyDebut));
    EXPECT_LE(manager.currentTimer - kDt, static_cast<float>(manager.countDownEnemyDebut) + 1.0e-3f);
    EXPECT_FALSE(manager._isStart);
    EXPECT_TRUE(manager.alphaIntroPanel->activeSelf());
    EXPECT_TRUE(manager.warningAnim->GetCurrentAnimatorStateInfo(0).IsName("Warning"));
    const int made = manager.targetGroup->childCount();
    const float timer = manager.currentTimer;
    Step(199);
    EXPECT_FALSE(manager.enemy->activeSelf()) << "before the warning's four seconds";
    Step(2);
    EXPECT_FALSE(manager.warningPanel->activeSelf());
    EXPECT_TRUE(manager.enemy->activeSelf());
    EXPECT_FALSE(Detection().enemyIsReady);
    EXPECT_FALSE(Enemy().gameObject()->CompareTag(ShootingArrow::kMonsterTag));
    EXPECT_TRUE(Enemy().enemyAnim->GetCurrentAnimatorStateInfo(0).IsName("EnemyDebut"));
    ASSERT_TRUE(RunUntil([] { return Detection().enemyIsReady; }, 80));
    EXPECT_TRUE(Enemy().gameObject()->CompareTag(ShootingArrow::kMonsterTag));
    EXPECT_FALSE(manager.alphaIntroPanel->activeSelf());
    EXPECT_TRUE(Enemy().hpBar->activeSelf());
    Step(100);
    EXPECT_EQ(manager.targetGroup->childCount(), made) << "no targets while the enemy fights";
    EXPECT_FLOAT_EQ(manager.currentTimer, timer);
    EXPECT_TRUE(Enemy().IsAddForced);
}

// Pushed once, the enemy bounces off a wall at the same speed, reflected about the wall's normal,
// turning to face the other way.
TEST_F(ShootingEnemyTest, TheEnemyBouncesOffAWallAtTheSameSpeed) {
    Fight(ShootWord("bread", 1));
    ASSERT_TRUE(Enemy().IsAddForced);
    engine::Rigidbody2D& body = *Enemy().rb;
    EXPECT_NEAR(body.velocity().x, Enemy().speed, 0.01f);
    EXPECT_NEAR(body.velocity().y, Enemy().speed * 0.5f, 0.01f);
    // Nearly level, towards the right wall.
    const engine::Vector2 pushed{Enemy().speed, 8.0f};
    body.velocity(pushed);
    ASSERT_TRUE(RunUntil([&] { return body.velocity().x < 0.0f; }, 1000));
    const engine::Vector2 bounced = body.velocity();
    EXPECT_NEAR(bounced.x, -pushed.x, 0.5f);
    EXPECT_NEAR(bounced.y, pushed.y, 0.5f);
    EXPECT_FALSE(Enemy().facingRight);
    EXPECT_NEAR(Enemy().transform()->localEulerAngles().y, 0.0f, 0.01f);
}

// Three arrows beat an enemy of three hit points, its bar following each; beaten, it sinks with
// its box a trigger, its bullets go, the targets come again while words remain, and it is gone
// five seconds later.
TEST_F(ShootingEnemyTest, ThreeArrowsBeatTheEnemy) {
    Fight(ShootWord("bread", 1));
    auto& bar = *Enemy().hpBar->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(bar.maxValue(), 3.0f);
    for (int hp : {2, 1}) {
        HitEnemy();
        Step();
        EXPECT_EQ(Detection().hp, hp);
        EXPECT_FLOAT_EQ(bar.value(), static_cast<float>(hp));
        EXPECT_FALSE(Enemy().enemyIsDefeat);
    }
    // A bullet in the top corner, away from the arrow's line.
    OneBullet()->transform()->localPosition({-600.0f, 320.0f, 0.0f});
    HitEnemy();
    EXPECT_TRUE(Enemy().enemyIsDefeat);
    EXPECT_TRUE(Enemy().box->isTrigger());
    EXPECT_FALSE(Detection().hitBox->enabled());
    EXPECT_FLOAT_EQ(Enemy().rb->gravityScale(), EnemyManager::kFallingGravity);
    EXPECT_FALSE(Enemy().hpBar->activeSelf());
    EXPECT_TRUE(Manager()._isStart) << "the word is still to be collected";
    Step();
    EXPECT_EQ(Bullets(), 0u);
    const engine::Ref<EnemyManager> enemy = &Enemy();
    const float y = enemy->GetComponent<engine::RectTransform>()->anchoredPosition().y;
    Step(100);
    ASSERT_TRUE(enemy);
    EXPECT_LT(enemy->GetComponent<engine::RectTransform>()->anchoredPosition().y, y - 100.0f);
    ASSERT_TRUE(RunUntil([&] { return !enemy; }, 200));
}

// The station turns towards the pointer and moves by the "Horizontal" and "Vertical" axes at
// its speed.
TEST_F(ShootingEnemyTest, TheStationTurnsToThePointerAndMovesByTheAxes) {
    PlaySet(ShootWord("bread", 1));
    PlayWithoutWaves();
    ShootingArrow::Shooter& station = Station();
    const auto at = vorlex::CentreOnScreen(*station.gameObject());
    ASSERT_TRUE(at);
    for (auto [pointer, degrees] :
         {std::pair{engine::Vector2{0.0f, 300.0f}, 0.0f}, {{300.0f, 0.0f}, -90.0f}, {{-300.0f, 300.0f}, 45.0f}}) {
        engine::Input::SetMousePosition({at->x + pointer.x, at->y + pointer.y, 0.0f});
        Step(3);
        EXPECT_NEAR(std::remainder(station.transform()->eulerAngles().z - degrees, 360.0f), 0.0f, 1.0f) << degrees;
    }
    const float x = station.transform()->position().x;
    engine::Input::SetAxis("Horizontal", 1.0f);
    Step(50);
    engine::Input::SetAxis("Horizontal", 0.0f);
    Step(2);
    EXPECT_NEAR(station.transform()->position().x - x, station.moveSpeed, station.moveSpeed * 0.1f);
    const float stopped = station.transform()->position().x;
    Step(10);
    EXPECT_FLOAT_EQ(station.transform()->position().x, stopped);
}

// An arrow shot at a bullet and the bullet take each other out, with the hit effect.
TEST_F(ShootingEnemyTest, AnArrowAndABulletRemoveEachOther) {
    Fight(ShootWord("bread", 1));
    engine::GameObject* bullet = OneBullet();
    ASSERT_NE(bullet, nullptr);
    Step(20);
    const int effects = Manager().effectGroup->childCount();
    ShootAt(*bullet, ShootingCharacterController::kNormal, [] { return Bullets() == 0; });
    EXPECT_TRUE(ArrowsFlying().empty());
    EXPECT_GT(Manager().effectGroup->childCount(), effects);
    EXPECT_FALSE(Station().playerHasDestroy);
}

// A bullet on the station puts the player down: no taps, no targets, no clock; the enemy goes
// to the centre and strikes its pose, and its departure brings the player back, and with the
// last word collected after it the game ends.
TEST_F(ShootingEnemyTest, ABulletPutsThePlayerDownUntilTheEnemyLeaves) {
    testing_support::LogCapture logs;
    Fight(ShootWord("bread", 1));
    ASSERT_NE(OneBullet(), nullptr);
    ASSERT_TRUE(RunUntil([] { return Station().playerHasDestroy; }, 600));
    EXPECT_TRUE(Enemy().isEnemyWin);
    EXPECT_TRUE(Station().smokeFX->activeSelf());
    Step();
    EXPECT_EQ(Bullets(), 0u);
    const float timer = Manager().currentTimer;
    Bow().arrowType = ShootingCharacterController::kNormal;
    TapAt({960.0f, 900.0f});
    EXPECT_TRUE(ArrowsFlying().empty()) << "a tap while the player is down";
    Step(80);
    EXPECT_FLOAT_EQ(Manager().currentTimer, timer);
    EXPECT_TRUE(Enemy().area->activeSelf());
    ASSERT_TRUE(RunUntil([] { return !Enemy().area->activeSelf(); }, 40)) << "the pose two seconds after";
    EXPECT_FALSE(Enemy().hpBar->activeSelf());
    EXPECT_LT(Enemy().GetComponent<engine::RectTransform>()->anchoredPosition().magnitude(), 50.0f);
    ASSERT_TRUE(RunUntil([] { return Detection().enemyIsGone; }, 100));
    EXPECT_FALSE(Manager().enemy->activeSelf());
    EXPECT_FALSE(Station().playerHasDestroy);
    EXPECT_FALSE(Station().smokeFX->activeSelf());
    EXPECT_TRUE(Manager()._isStart);
    EXPECT_FALSE(logs.Contains("Player Defeat"));
    Place(0).Attacked();
    EXPECT_TRUE(logs.Contains("Win after enemy gone"));
    ASSERT_TRUE(Await([this] { return ended > 0; }));
}

// The last word collected while the enemy fights waits for it; beating it ends the game once.
TEST_F(ShootingEnemyTest, BeatingTheEnemyAfterTheLastWordEndsTheGame) {
    testing_support::LogCapture logs;
    Fight(ShootWord("bread", 1));
    Place(0).Attacked();
    EXPECT_FALSE(Manager()._isStart);
    EXPECT_FALSE(logs.Contains("Win"));
    for (int hit = 0; hit < 3; ++hit) HitEnemy();
    Step();
    EXPECT_TRUE(logs.Contains("Player Win"));
    EXPECT_FALSE(Manager()._isStart) << "no words left: no more targets";
    ASSERT_TRUE(Await([this] { return ended > 0; }));
    Step(100);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<PaperShootCelebrate>(true).size(), 1u);
}

} // namespace
