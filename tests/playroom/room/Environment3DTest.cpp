/*
 * Checks the room's floor grid and what rests on it: cell indexes, searches for free cells,
 * registering occupants, clamping the pointer to the ground, choosing a fixture, room events, the
 * spawn point and the walls. The floor runs from x = −3.5 to 4.5 and from z = −2.2 to 3.9, which
 * gives the cells −4 to 4 by −3 to 3 and many of the expected numbers below. Tests share the
 * room's occupancy, so a search's answer depends on the cells taken before it.
 */
#include "playroom/room/Environment3D.h"
#include "playroom/room/ItemSpawnPosition.h"
#include "playroom/room/furniture/EnvironmentInteractive.h"
#include "tests/playroom/room/RoomScene.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "tests/support/SceneBuilders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using engine::Vector2Int;
using engine::Vector3;
using testing_support::MakeObject;
using Zerezore3V::Environment3D;

class Environment3DTest : public room_tests::RoomScene {
protected:
    Environment3DTest() {
        // The controller's characters stand elsewhere in these tests.
        dovo->gameObject()->SetActive(false);
        zebra->gameObject()->SetActive(false);
    }
    engine::GameObject* Blocker() { return blockers.emplace_back(MakeObject("Blocker")); }
    // A fatal assertion returns from the enclosing function, which must be void; here it ends this
    // helper and the calling test runs on.
    void Occupy(int x, int z) { ASSERT_TRUE(room->Registry(x, z, Blocker(), true)) << x << ", " << z; }
    // The cells the search finds one after another, each taken once found.
    std::vector<Vector2Int> Order(Vector2Int start, int step, bool skipColumn, int dx, int dz, int count) {
        // The start cell is taken first, so a search that finds nothing and falls back to it is
        // recognised below by its cell not being empty.
        Occupy(start.x, start.y);
        std::vector<Vector2Int> found;
        for (int i = 0; i < count; ++i) {
            const Vector3 at =
                room->GetAvailablePosition(Environment3D::IndexToPosition(start), step, skipColumn, dx, dz);
            const Vector2Int cell = Environment3D::PositionToIndex(at);
            found.push_back(cell);
            // The fallback cell stays in the list as its last entry, so a search that ends early
            // shows up in the comparison.
            if (!room->IsEmpty(cell.x, cell.y)) break;
            Occupy(cell.x, cell.y);
        }
        return found;
    }
    std::vector<engine::GameObject*> blockers;
};

std::vector<Vector2Int> Cells(std::initializer_list<std::pair<int, int>> cells) {
    std::vector<Vector2Int> out;
    for (const auto& [x, z] : cells) out.emplace_back(x, z);
    return out;
}

TEST_F(Environment3DTest, TheGridSpansTheFloorAndIndexesFloorThenTruncate) {
    struct Case {
        int x, z;
        bool cell;
    };
    for (const Case& c : {Case{-4, -3, true}, Case{4, 3, true}, Case{-5, 0, false}, Case{5, 0, false},
                          Case{0, -4, false}, Case{0, 4, false}})
        EXPECT_EQ(room->IsEmpty(c.x, c.z), c.cell) << c.x << ", " << c.z;
    // Flooring matters below zero: −0.5 belongs to cell −1, while plain truncation would put it in
    // cell 0 together with 0.5.
    EXPECT_EQ(Environment3D::PositionToIndex({-0.5f, 0, 2.7f}), Vector2Int(-1, 2));
    EXPECT_EQ(Environment3D::PositionToIndex({-1.0f, 0, 2.0f}), Vector2Int(-1, 2));
    EXPECT_EQ(Environment3D::PositionToIndex({0.0f, 0, -0.01f}), Vector2Int(0, -1));
    EXPECT_EQ(Environment3D::IndexToPosition({-1, 2}), Vector3(-1, 0, 2));
    // The answer goes by cell, not by the floor's edge: x = 4.9 lies past 4.5 but still in cell 4,
    // while 5.0 starts cell 5, which is off the grid.
    EXPECT_TRUE(room->IsMovable({4.9f, 0, 3.99f}));
    EXPECT_FALSE(room->IsMovable({5.0f, 0, 0}));
}

// The ring starts at +x and turns through −z, −x and +z. When all eight cells at distance 2 are
// taken, the distance grows by one, so the ninth answer is (3, 0).
TEST_F(Environment3DTest, TheRingSearchTriesTheEightCompassCellsInItsOrder) {
    EXPECT_EQ(Order({0, 0}, 2, false, 0, 0, 9),
              Cells({{2, 0}, {2, -2}, {0, -2}, {-2, -2}, {-2, 0}, {-2, 2}, {0, 2}, {2, 2}, {3, 0}}));
}

// Both cells with the start's x, (0, −2) and (0, 2), are left out, so six answers use up the ring
// and the seventh comes from distance 3.
TEST_F(Environment3DTest, SkipColumnNeverTriesTheCellsAboveAndBelow) {
    EXPECT_EQ(Order({0, 0}, 2, true, 0, 0, 7), Cells({{2, 0}, {2, -2}, {-2, -2}, {-2, 0}, {-2, 2}, {2, 2}, {3, 0}}));
}

// With directions (1, 1) the first ring passes over (−2, −2) and (−2, 0) but still gives (0, −2).
// The search then moves outwards without coming back for them, so both are still empty at the end.
TEST_F(Environment3DTest, DirectionsSkipCellsOfTheFirstRingOnly) {
    EXPECT_EQ(Order({0, 0}, 2, false, 1, 1, 8),
              Cells({{2, 0}, {2, -2}, {0, -2}, {-2, 2}, {0, 2}, {2, 2}, {3, 0}, {3, -3}}));
    EXPECT_TRUE(room->IsEmpty(-2, 0));
    EXPECT_TRUE(room->IsEmpty(-2, -2));
}

TEST_F(Environment3DTest, AFullGridGivesTheStartCell) {
    for (int x = -4; x <= 4; ++x)
        for (int z = -3; z <= 3; ++z) Occupy(x, z);
    // The fallback is the corner of the start cell, not the position passed in: (1.5, 1.2) comes
    // back as (1, 1).
    EXPECT_EQ(room->GetAvailablePosition(Vector3{1.5f, 0, 1.2f}, 1, false, 0, 0), Vector3(1, 0, 1));
    // A step of 0 on a full grid must still end and give the start cell.
    EXPECT_EQ(room->GetAvailablePosition(Vector3{-4.0f, 0, 3.0f}, 0, true, -1, 1), Vector3(-4, 0, 3));
}

TEST_F(Environment3DTest, PlaceOnFreespaceTakesTheCentreCellElseTheFirstShiftFromTheLowestCorner) {
    // The box's centre lies in cell (2, 1), and the answer is the middle of that cell, (2.5, 1.5),
    // rather than the box's own centre.
    const engine::Bounds box({2.3f, 0, 1.8f}, {0.4f, 1, 0.4f});
    EXPECT_EQ(room->PlaceOnFreespace(box, 5), Vector3(2.5f, 0, 1.5f));
    // Asking for a place does not take it, so the cell has to be occupied here before the search
    // will shift. The first shift on the grid is then (−5, −4), from (2, 1) to (−3, −3).
    Occupy(2, 1);
    // Shifts run x outer from −5, z inner from −5; (−3, −4) and (−3, −5) lie off the grid.
    EXPECT_EQ(room->PlaceOnFreespace(box, 5), Vector3(-2.5f, 0, -2.5f));
    Occupy(-3, -3);
    EXPECT_EQ(room->PlaceOnFreespace(box, 5), Vector3(-2.5f, 0, -1.5f));
    // The centre cell is taken by now, so a range of zero or less leaves nothing to try.
    EXPECT_EQ(room->PlaceOnFreespace(box, 0), std::nullopt);
    EXPECT_EQ(room->PlaceOnFreespace(box, -1), std::nullopt);
    // A footprint wider than the floor fits nowhere.
    EXPECT_EQ(room->PlaceOnFreespace(engine::Bounds({0.5f, 0, 0.85f}, {12, 1, 2}), 5), std::nullopt);
}

// The limits follow from the floor: x is held between −3.5 + 2 = −1.5 and 4.5 − 2 = 2.5, and z
// between −2.2 + 2 = −0.2 and the far edge itself, 3.9.
TEST_F(Environment3DTest, TheGroundClampKeepsTwoUnitsInsideButNoneOnTheFarSide) {
    struct Case {
        Vector3 pointed;
        float x, z;
    };
    for (const Case& c :
         {Case{{0.5f, 0, 6.0f}, 0.5f, 3.9f}, Case{{0.5f, 0, 3.5f}, 0.5f, 3.5f}, Case{{0.5f, 0, -5.0f}, 0.5f, -0.2f},
          Case{{-10.0f, 0, 1.0f}, -1.5f, 1.0f}, Case{{10.0f, 0, 1.0f}, 2.5f, 1.0f}}) {
        // Aimed 0.15 below y = 0, at the height of the ground being hit, so that the case inside
        // the limits returns its own x and z.
        const Vector3 screen = camera->WorldToScreenPoint(c.pointed + Vector3{0, -0.15f, 0});
        engine::Input::SetMousePosition(screen);
        Step();
        Vector3 ground;
        ASSERT_TRUE(room->TryGroundPosition(ground));
        EXPECT_NEAR(ground.x, c.x, 1e-3f) << c.pointed.x << ", " << c.pointed.z;
        EXPECT_NEAR(ground.z, c.z, 1e-3f) << c.pointed.x << ", " << c.pointed.z;
        Vector3 framed;
        ASSERT_TRUE(room->TryCameraPosition(framed));
        EXPECT_LE(std::abs(framed.x - 0.5f), kAreaHalfWidth + 1e-3f);
        EXPECT_LE(framed.z, 0.85f + 2.0f + 1e-3f);
    }
    engine::Input::SetMousePosition({-100000.0f, 200000.0f, 0});
    Step();
    // Starts out non-zero so that the check can tell a result reset to zero on failure from one
    // left untouched.
    Vector3 none{1, 1, 1};
    EXPECT_FALSE(room->TryGroundPosition(none));
    EXPECT_EQ(none, Vector3());
}

TEST_F(Environment3DTest, RegistrationMovesADynamicOccupantAndAFixedBoxTakesOnlyFreeCells) {
    engine::GameObject* walker = MakeObject("Walker");
    engine::GameObject* other = MakeObject("Other");
    ASSERT_TRUE(room->RegistryPosition({0.2f, 0, 0.7f}, walker));
    ASSERT_TRUE(room->RegistryPosition({2.9f, 0, 1.1f}, walker));
    EXPECT_TRUE(room->IsEmpty(0, 0)) << "the move frees the old cell";
    EXPECT_EQ(room->Occupant(2, 1), walker);
    ASSERT_TRUE(room->Registry(1, 1, other, false));
    // A refused move must also leave the walker registered where it was, at (2, 1).
    EXPECT_FALSE(room->RegistryPosition({1.5f, 0, 1.5f}, walker)) << "an occupied cell is refused";
    EXPECT_EQ(room->Occupant(2, 1), walker);
    EXPECT_FALSE(room->Registry(5, 0, walker, false)) << "off the grid";

    engine::GameObject* table = MakeObject("Table");
    // The box covers x and z from 0.5 to 2.5, so cells 0 to 2 both ways; the two already held keep
    // their occupants and the table gets free ones.
    room->Registry(engine::Bounds({1.5f, 0, 1.5f}, {2, 1, 2}), table);
    EXPECT_EQ(room->Occupant(1, 1), other);
    EXPECT_EQ(room->Occupant(2, 1), walker);
    EXPECT_EQ(room->Occupant(0, 0), table);
    EXPECT_EQ(room->Occupant(2, 2), table);
    engine::Object::DestroyImmediate(other);
    EXPECT_TRUE(room->IsEmpty(1, 1)) << "a destroyed occupant leaves its cell free";
}

TEST_F(Environment3DTest, OnlyCellsInsideTheMovableAreaTakeAnOccupant) {
    // Shrinking the area leaves the grid as it is: cell (−3, 0) still counts as empty, but the
    // block check and registration refuse it because it now lies outside the area.
    room->movable->transform()->localScale({0.5f, 1, 0.5f});
    engine::GameObject* walker = MakeObject("Walker");
    EXPECT_TRUE(room->IsEmpty(-3, 0));
    EXPECT_FALSE(room->IsEmptyBlock(-3, 0));
    EXPECT_FALSE(room->Registry(-3, 0, walker, false));
    EXPECT_TRUE(room->Registry(-1, 0, walker, false));
}

TEST_F(Environment3DTest, TheNearestFixtureWinsAndATieKeepsTheEarlier) {
    // Items join the room's list in the order of these calls, and that order settles ties.
    const auto fixture = [&](const char* name, Vector3 at, bool station) {
        engine::GameObject* object = MakeObject(name);
        object->transform()->position(at);
        auto* fixture = object->AddComponent<Zerezore3V::EnvironmentInteractive>();
        if (station) fixture->unpickableItem = object->AddComponent<Zerezore3V::UnpickableItem3D>();
        room->environmentItems.emplace_back(fixture);
        return fixture;
    };
    EXPECT_EQ(room->GetNearestEnvironmentItem({}, *dovo), nullptr);
    // This one is nearest to the origin, yet it is never chosen because it has no station.
    fixture("NoStation", {0.5f, 0, 0}, false);
    auto* left = fixture("Left", {-2, 0, 0}, true);
    fixture("Right", {2, 0, 0}, true);
    EXPECT_EQ(room->GetNearestEnvironmentItem({}, *dovo), left);
    auto* near = fixture("Near", {0, 0, 1.9f}, true);
    EXPECT_EQ(room->GetNearestEnvironmentItem({}, *dovo), near);
}

TEST_F(Environment3DTest, TheRemoveModeAndTheItemVoiceRaiseTheirRoomEvents) {
    std::vector<std::pair<Zerezore3V::EnvironmentEventType, bool>> events;
    room->OnEnvironmentEvent.Add(
        [&](Zerezore3V::EnvironmentEventType type, bool on) { events.emplace_back(type, on); });
    // Voices are counted: after two starts and one stop the voice still plays, and the second stop
    // ends it. Events are not merged, so the four calls raise four events.
    engine::GameObject* radio = MakeObject("RADIO");
    room->RegisterEventItem(radio, true);
    room->RegisterEventItem(radio, true);
    room->RegisterEventItem(radio, false);
    EXPECT_TRUE(room->IsItemVoicePlaying());
    room->RegisterEventItem(radio, false);
    EXPECT_FALSE(room->IsItemVoicePlaying());
    // The same call switches remove mode on and then off again.
    room->RemoveItemEvent();
    room->RemoveItemEvent();
    using Type = Zerezore3V::EnvironmentEventType;
    EXPECT_EQ(events, (std::vector<std::pair<Type, bool>>{{Type::ItemSound, true},
                                                          {Type::ItemSound, true},
                                                          {Type::ItemSound, false},
                                                          {Type::ItemSound, false},
                                                          {Type::RemoveItem, true},
                                                          {Type::RemoveItem, false}}));
}

TEST_F(Environment3DTest, TheSpawnPointDrawsAWholeXWithinEightUnitsOfTheCamera) {
    auto* spawn = MakeObject("Spawn")->AddComponent<Zerezore3V::ItemSpawnPosition>();
    spawn->cameraPosition = MakeObject("Cam");
    // Eight units either side of −2.5 is −10.5 to 5.5; cutting the fraction towards zero gives
    // whole numbers from −10 to 5.
    spawn->cameraPosition->transform()->position({-2.5f, 9, 9});
    spawn->spawnPosition = MakeObject("At");
    spawn->spawnPosition->transform()->position({7, 1.5f, -3});
    // The x is drawn anew each time, so the limits are checked over many draws; y and z come from
    // the spawn object, whose own x of 7 is outside the range.
    for (int i = 0; i < 50; ++i) {
        const Vector3 at = spawn->GetSpawnPosition();
        EXPECT_EQ(at.x, std::trunc(at.x));
        EXPECT_GE(at.x, -10.0f);
        EXPECT_LE(at.x, 5.0f);
        EXPECT_EQ(at.y, 1.5f);
        EXPECT_EQ(at.z, -3.0f);
    }
}

// The floor's centre is (0.5, 0.85) and its half sizes are 4 and 3.05, so the left wall stands at
// 0.5 − 4 = −3.5 and the back one at 0.85 + 3.05 = 3.9. A wall's y scale is its length along the
// floor: 6.1 at the sides, 8 at the front.
TEST_F(Environment3DTest, TheWallsStandOnTheFloorEdges) {
    EXPECT_EQ(room->invisibleWalls[Environment3D::Left]->transform()->position(), Vector3(-3.5f, 0, 0.85f));
    EXPECT_EQ(room->invisibleWalls[Environment3D::Back]->transform()->position(), Vector3(0.5f, 0, 3.9f));
    EXPECT_NEAR(room->invisibleWalls[Environment3D::Right]->transform()->localScale().y, 6.1f, 1e-4f);
    EXPECT_NEAR(room->invisibleWalls[Environment3D::Front]->transform()->localScale().y, 8.0f, 1e-4f);
}

} // namespace
