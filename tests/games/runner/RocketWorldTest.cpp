/*
 * Checks three parts of the rocket game's world: the tile grid that grows around the vehicle, the
 * ring into which distant slots are moved back, and the random choice between drifting, fixed and
 * trap obstacles. The scenes are built in code, with templates whose factories return inactive
 * objects. The grid and ring tests move a body or a transform, step the engine and read the
 * managers' public state. Their stages build on each other, so moves and steps must keep their
 * order. The obstacle test steps nothing and calls Setup directly.
 */
#include "games/runner/rocket_drive/RDGameManager.h"
#include "games/runner/rocket_drive/RDGameTag.h"
#include "games/runner/rocket_drive/RDMapManager.h"
#include "games/runner/rocket_drive/RDObjectBehaviour.h"
#include "games/runner/rocket_drive/RDSpawnManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using Locations = std::set<RDLocation>;

// Tiles of 4 x 4 units (a 400-pixel picture) with a trigger over each, and the vehicle's body at the origin.
class RocketMapTest : public testing_support::EngineFixture {
protected:
    RocketMapTest() {
        map = engine::GameObject::Create("MapManager")->AddComponent<RDMapManager>();
        map->mapPrefab = engine::ObjectTemplate("Tile", [] {
            engine::GameObject* tile = engine::GameObject::Create("Tile");
            // The tile is handed over inactive. Live() counts active tiles only, so a tile appears
            // in the results once the map manager has switched it on.
            tile->SetActive(false);
            tile->AddComponent<engine::SpriteRenderer>();
            auto* box = tile->AddComponent<engine::BoxCollider2D>();
            // The box must match the picture's size in units: 400 pixels over 4 units is 100
            // pixels a unit. If one changes without the other, neighbouring triggers overlap or
            // leave gaps, and the crossings below no longer happen at x = 2 and x = 6.
            box->size({4.0f, 4.0f});
            box->isTrigger(true);
            tile->AddComponent<RDMap>();
            return tile;
        });
        engine::GameObject* vehicle = engine::GameObject::Create("Vehicle");
        vehicle->tag(RDGameTag::PLAYER_TAG);
        body = vehicle->AddComponent<engine::Rigidbody2D>();
        // Without gravity the body stays where a test puts it. Otherwise it would sink during the
        // steps and enter tiles the test did not choose.
        body->gravityScale(0.0f);
        vehicle->AddComponent<engine::CircleCollider2D>()->radius(0.5f);
        auto texture = std::make_shared<engine::Texture2D>(400, 400);
        map->Init(engine::Sprite::Create(texture, {0.0f, 0.0f, 400.0f, 400.0f}, {0.5f, 0.5f}));
        // The tests read the grid straight after construction, so the steps in which the vehicle's
        // contact with the first tile takes effect belong here.
        Step(2);
    }
    // An entry counts only if it holds a tile and that tile is active, so the result is the same
    // whether or not the dictionary still lists pooled tiles.
    Locations Live() const {
        Locations live;
        for (const auto& [at, tile] : map->mapDict)
            if (tile && tile->gameObject()->activeSelf()) live.insert(at);
        return live;
    }
    // Both bounds are inclusive: Block(-1, 1, -1, 1) has 3 x 3 = 9 places and Block(-1, 2, -1, 1)
    // has 4 x 3 = 12.
    static Locations Block(int x0, int x1, int y0, int y1) {
        Locations block;
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) block.insert({x, y});
        return block;
    }
    // Children are counted whether active or not. Comparing this total with Live() tells reuse
    // from creation: the live tiles can fall to 9 while the total stays at 12.
    std::size_t Tiles() const { return map->transform()->childCount(); }

    RDMapManager* map = nullptr;
    engine::Rigidbody2D* body = nullptr;
};

// Entering (0, 0) grows its eight neighbours, placed a tile's size apart; crossing into (1, 0)
// covers four columns by three rows while both are entered; leaving (0, 0) keeps the 3 x 3
// block around (1, 0) and pools the rest, which the next growth reuses.
TEST_F(RocketMapTest, TheGridGrowsAroundEnteredTilesAndPoolsTheRest) {
    EXPECT_EQ(Live(), Block(-1, 1, -1, 1));
    // A tile's place is its location times the tile size of 4, so (1, -1) lies at (4, -4).
    EXPECT_EQ(map->mapDict.at({1, -1})->transform()->localPosition().x, 4.0f);
    EXPECT_EQ(map->mapDict.at({1, -1})->transform()->localPosition().y, -4.0f);
    // Tile (0, 0) spans x from -2 to 2 and tile (1, 0) from 2 to 6. At x = 2 the circle of radius
    // 0.5 reaches from 1.5 to 2.5 and so touches both.
    body->position({2.0f, 0.0f});
    Step(2);
    EXPECT_EQ(map->enteredLocation, (std::vector<RDLocation>{{0, 0}, {1, 0}}));
    EXPECT_EQ(Live(), Block(-1, 2, -1, 1));
    EXPECT_EQ(Tiles(), 12u);
    // At x = 4 the circle spans 3.5 to 4.5, wholly inside (1, 0), so (0, 0) is left.
    body->position({4.0f, 0.0f});
    Step(2);
    EXPECT_EQ(map->enteredLocation, (std::vector<RDLocation>{{1, 0}}));
    EXPECT_EQ(Live(), Block(0, 2, -1, 1));
    // Twelve tiles less the nine kept leaves the three of column -1.
    EXPECT_EQ(map->unusedPool.size(), 3u);
    // The same crossing one tile further on: x = 6 touches (1, 0) and (2, 0), and the new column 3
    // needs three tiles, just what the pool holds.
    body->position({6.0f, 0.0f});
    Step(2);
    body->position({8.0f, 0.0f});
    Step(2);
    EXPECT_EQ(Live(), Block(1, 3, -1, 1));
    EXPECT_EQ(Tiles(), 12u) << "pooled tiles are reused, none destroyed or made";
}

// A slot that counts its placements.
class CountedSlot : public RDObjectBehaviour {
public:
    void Setup() override { ++setups; }
    int setups = 0;
};

class RocketRingTest : public testing_support::EngineFixture {
protected:
    RocketRingTest() {
        spawner = engine::GameObject::Create("Spawner")->AddComponent<RDSpawnManager>();
        spawner->target = engine::GameObject::Create("Vehicle")->transform();
    }
    // The slot goes straight into activeObject without a Setup call, so its count starts at 0 and
    // a later increase comes from the spawner. The position is set first, so the spawner never
    // sees the slot at its default place.
    CountedSlot* Slot(engine::Vector3 at) {
        auto* slot = engine::GameObject::Create("Slot")->AddComponent<CountedSlot>();
        slot->transform()->position(at);
        spawner->activeObject.emplace_back(slot);
        return slot;
    }
    RDSpawnManager* spawner = nullptr;
};

// Every tenth physics step an object 100 units or farther away in the plane moves into the ring
// 40..100 and is dressed again; one at 99.9 stays, whatever its depth.
TEST_F(RocketRingTest, ObjectsAHundredUnitsAwayInThePlaneMoveIntoTheRing) {
    // The two slots sit on either side of the limit: exactly 100 counts as too far. The near slot
    // is about 116.5 units away if its depth of 60 is included, so it would move too if the
    // distance were taken in three dimensions.
    CountedSlot* far = Slot({100.0f, 0.0f, 0.0f});
    CountedSlot* near = Slot({0.0f, 99.9f, 60.0f});
    // The flag is set by hand because this test does not call BeginSpawn, which would also add
    // objects of its own.
    spawner->isReady = true;
    Step();
    EXPECT_EQ(far->setups, 1);
    EXPECT_EQ(near->setups, 0);
    const engine::Vector3 at = far->transform()->position();
    const float distance = engine::Vector2{at.x, at.y}.magnitude();
    EXPECT_GE(distance, 40.0f);
    EXPECT_LE(distance, 100.0f);
    far->transform()->position({-150.0f, 0.0f, 0.0f});
    // The first step already made a check, so nine more must leave the slot alone although it now
    // lies 150 units out; the tenth moves it.
    Step(9);
    EXPECT_EQ(far->setups, 1) << "the next check is ten steps after the last";
    Step();
    EXPECT_EQ(far->setups, 2);
}

// No place is found when every candidate lies within ITEM_DISTANCE of a live object (the world
// origin while there is none): the start set stops there and spawning is still ready.
TEST_F(RocketRingTest, TheStartSetStopsWhenNoPlaceIsFound) {
    spawner->ITEM_DISTANCE = 1000.0f;
    // A place within 100 units of this target is at least 1900 from the origin, so the first one
    // passes the 1000-unit test. Two such places are at most 200 apart, so the second is refused.
    spawner->target->position({2000.0f, 0.0f, 0.0f});
    spawner->itemPrefab = engine::ObjectTemplate("Item", [] {
        engine::GameObject* item = engine::GameObject::Create("Item");
        item->SetActive(false);
        item->AddComponent<CountedSlot>();
        return item;
    });
    spawner->BeginSpawn();
    EXPECT_TRUE(spawner->isReady);
    EXPECT_EQ(spawner->activeObject.size(), 1u) << "the second place is never 1000 units from the first";
    // With no target the start set must not report itself ready. The flag is cleared first because
    // the call above left it true.
    spawner->target.reset();
    spawner->isReady = false;
    spawner->BeginSpawn();
    EXPECT_FALSE(spawner->isReady);
}

// Over many placements about 39 in 100 drift, 43 are fixed obstacles and 18 traps.
class RocketObstacleShares : public testing_support::EngineFixture {};

// The shares come from two choices in turn: 0.39 drift, and the remaining 0.61 splits 71 to 29,
// giving about 0.433 fixed and 0.177 traps. Over 4000 draws the standard deviation of a share is
// below 0.008, so the margin of 0.03 is more than three times that. Fewer draws would need a wider
// margin.
TEST_F(RocketObstacleShares, DrawsDriftFixedAndTrapInTheirShares) {
    RDGameManager* manager = engine::GameObject::Create("Manager")->AddComponent<RDGameManager>();
    // The inner lambda keeps only the pointer, so the name must outlive the template. The callers
    // pass string literals, which do.
    auto named = [](const char* name) {
        return engine::ObjectTemplate(name, [name] {
            engine::GameObject* made = engine::GameObject::Create(name);
            made->SetActive(false);
            return made;
        });
    };
    manager->obstaclesObject = {named("Fixed")};
    manager->obstaclesMoveObject = {named("Drift")};
    manager->obstacle_backhole = named("Trap");
    manager->gameData.theme = RunningGame::Theme::JUNGLE;
    engine::GameObject* object = engine::GameObject::Create("Obstacle");
    object->AddComponent<engine::Rigidbody2D>()->gravityScale(0.0f);
    auto* slot = object->AddComponent<RDObstacle>();
    std::map<std::string, int> made;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        slot->Setup();
        // Each Setup must replace the previous clone. If clones piled up, the second pass would
        // find two and the name read from index 0 would belong to an older draw.
        ASSERT_EQ(slot->gameCloneObjMove.size(), 1u);
        const std::string name = slot->gameCloneObjMove[0]->name();
        // The name is cut at the first bracket, so "Drift(Clone)" counts as "Drift". Without a
        // bracket find gives npos and the whole name is kept.
        ++made[name.substr(0, name.find('('))];
        EXPECT_EQ(slot->isMove, name.starts_with("Drift"));
    }
    EXPECT_NEAR(made["Drift"] / static_cast<float>(kDraws), 0.39f, 0.03f);
    EXPECT_NEAR(made["Fixed"] / static_cast<float>(kDraws), 0.61f * 0.71f, 0.03f);
    EXPECT_NEAR(made["Trap"] / static_cast<float>(kDraws), 0.61f * 0.29f, 0.03f);
}

} // namespace
