// The shooting gallery's enemy set played as a child plays it: the demo child
// signed in at the built stand-in, which serves the curriculum, the set and its
// pictures and sounds; its home cell opened as a tap on it opens it, and
// every shot a tap through the engine's input at what flies, with the clock
// stepped, to the end of the activity.
#include "tests/activities/cards/StandinLessonFixture.h"
#include "tests/games/runner/ShootingArrowFixture.h"

#include "games/runner/shooting_arrow/ShootingEnemy.h"
#include "games/runner/shooting_arrow/ShootingStation.h"

#include "app/ScreenPoints.h"
#include "learning/ActivityManager.h"
#include "learning/HomeCellData.h"
#include "learning/HomeDataCenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonValue.h"
#include "engine/ui/Button.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kFramesBetweenShots = 40; // a shot every 0.8 s
constexpr int kMostShots = 600;
constexpr float kButtonsRow = 880.0f;

class ShootingStandinTest : public cards_testing::StandinLessonFixture<shooting_testing::ShootingArrowFixture> {
protected:
    ShootingStandinTest() {
        ActivityManager::nextHomeCell = [this](ActivityManager&) { ++nextCells; };
    }
    ~ShootingStandinTest() override { ActivityManager::nextHomeCell = nullptr; }

    // The home's cell "Shoot: Breakfast monster" (PgGame, ShootingArrow), opened.
    static void OpenMonsterCell() {
        HomeCellData cell;
        cell._id = "cell-7301";
        cell.type = HCellType::PgGame;
        cell.data = engine::JsonValue::parse(
            R"({"_id":"pg-7301","name":"SHOOTING_ARROW","type":9,"game_id":"breakfast-monster"})");
        HomeDataCenter::Instance()->IsActive(true);
        HomeDataCenter::Instance()->Cells() = {cell};
        HomeDataCenter::Instance()->ActiveCellIndex(0);
        ActivityManager::Instance()->StartActivity(false);
    }

    // What the child aims at: the fighting enemy, else the first word target in flight.
    static engine::GameObject* Aim() {
        ShootingArrow::ShootingArrowManager& manager = Manager();
        ShootingArrow::EnemyManager* enemy = manager.enemyManager.get();
        if (enemy && enemy->gameObject()->activeInHierarchy() && manager.enemyDetection->enemyIsReady &&
            !enemy->enemyIsDefeat)
            return enemy->gameObject();
        engine::Transform* group = manager.targetGroup.get();
        for (int i = 0; i < group->childCount(); ++i) {
            engine::GameObject* target = group->GetChild(i)->gameObject();
            if (target->activeSelf() && !target->CompareTag(ShootingArrow::kObstacleTag)) return target;
        }
        return nullptr;
    }

    int nextCells = 0;
};

// The cell "Shoot: Breakfast monster": the enemy comes after its warning, and once it is beaten
// (or has left) and every word is in, the game ends and the home moves on once.
TEST_F(ShootingStandinTest, TheEnemySetPlaysFromItsCellToOneNextHomeCell) {
    testing_support::LogCapture logs;
    OpenMonsterCell();
    ASSERT_TRUE(Await([] {
        auto* manager = engine::Object::FindObjectOfType<ShootingArrow::ShootingArrowManager>();
        return manager && !manager->alphaIntroPanel->activeSelf();
    }));
    EXPECT_TRUE(Manager().gameData.enemy_spawn);
    Tap(*Manager().tabToPlayBtn->gameObject());
    bool warned = false;
    for (int shot = 0; shot < kMostShots && nextCells == 0; ++shot) {
        Step(kFramesBetweenShots);
        warned = warned || Manager().warningPanel->activeSelf();
        engine::GameObject* aim = Aim();
        if (!aim || Bow().panelBlock->activeSelf() || ShootingArrow::Shooter::PlayerDown()) continue;
        // The top corners hold the home and pause buttons, which a shot there would press.
        const std::optional<engine::Vector2> point = vorlex::CentreOnScreen(*aim);
        if (point && point->y < kButtonsRow) TapAt(*point);
    }
    ASSERT_TRUE(Await([this] { return nextCells > 0; }));
    EXPECT_TRUE(warned);
    EXPECT_TRUE(Manager().enemyHasDebut);
    const int outcomes = int{logs.Contains("Player Win")} + int{logs.Contains("Win after enemy gone")} +
                         int{logs.Contains("Player Defeat")};
    EXPECT_EQ(outcomes, 1);
    EXPECT_FALSE(logs.Contains("Win without enemy"));
    Step(100);
    EXPECT_EQ(nextCells, 1);
    EXPECT_EQ(Served("/media/pictures/bread.png"), 1u);
}

} // namespace
