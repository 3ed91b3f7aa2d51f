/*
 * Checks which points count as inside a list of zones, and where an object that follows the
 * selected character comes to stand. The zone tests call a static query on colliders they build
 * themselves, so they need no frame to run. The follower test uses the built room and its
 * character, and runs a frame before it reads the follower's position.
 */
#include "playroom/room/CheckZone.h"
#include "playroom/room/ObjectFollowPlayer.h"
#include "tests/playroom/room/BuiltRoom.h"

#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;

class CheckZoneTest : public testing_support::EngineFixture {
protected:
    // The box is centred on its object, so size 2 at x = 10 reaches from x = 9 to 11 and the point
    // (9, 1, 1) is a corner of it.
    engine::Ref<engine::Collider> Zone(Vector3 at, Vector3 size) {
        engine::GameObject* object = engine::GameObject::Create("Zone");
        object->transform()->position(at);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->size(size);
        return engine::Ref<engine::Collider>(box);
    }
};

// Bounds count with their faces; points just beyond them are out. Zones are tried in order
// until one holds the point.
TEST_F(CheckZoneTest, APointOnAZoneFaceIsInAndJustBeyondIsOut) {
    const std::vector<engine::Ref<engine::Collider>> zones{Zone({0, 0, 0}, {2, 2, 2}), Zone({10, 0, 0}, {2, 2, 2})};
    struct Case {
        Vector3 at;
        bool in;
    };
    for (const Case& c :
         {Case{{1.0f, 0.0f, 0.0f}, true}, Case{{-1.0f, -1.0f, -1.0f}, true}, Case{{1.01f, 0.0f, 0.0f}, false},
          Case{{0.0f, 0.0f, -1.01f}, false}, Case{{9.0f, 1.0f, 1.0f}, true}, Case{{5.0f, 0.0f, 0.0f}, false}})
        EXPECT_EQ(CheckZone::OnAnyZone(c.at, zones), c.in) << c.at.x << "," << c.at.y << "," << c.at.z;
}

TEST_F(CheckZoneTest, NoZonesOrADestroyedZoneHoldNothing) {
    EXPECT_FALSE(CheckZone::OnAnyZone({0, 0, 0}, {}));
    std::vector<engine::Ref<engine::Collider>> zones{Zone({0, 0, 0}, {2, 2, 2})};
    // The list still has its one entry, but the collider behind it is gone; the query must pass
    // over it instead of reading its bounds.
    engine::Object::DestroyImmediate(zones.front()->gameObject());
    EXPECT_FALSE(CheckZone::OnAnyZone({0, 0, 0}, zones));
}

class ObjectFollowPlayerTest : public room_tests::BuiltRoom {};

// The follower keeps its own height and stands 13 units in front of the selected character.
TEST_F(ObjectFollowPlayerTest, StaysLevelWithTheSelectedCharacter) {
    engine::GameObject* follower = engine::GameObject::Create("Follower");
    // The height differs from the character's 0, so a follower that copied y as well would fail; x
    // and z start far from the expected 1.5 and −15.
    follower->transform()->position({50.0f, 2.5f, 50.0f});
    follower->AddComponent<ObjectFollowPlayer>();
    pira->transform()->position({1.5f, 0.0f, -2.0f});
    Step();
    const Vector3 at = follower->transform()->position();
    EXPECT_FLOAT_EQ(at.x, pira->transform()->position().x);
    EXPECT_FLOAT_EQ(at.y, 2.5f);
    EXPECT_FLOAT_EQ(at.z, pira->transform()->position().z - 13.0f);
}

} // namespace
