#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <vector>

namespace engine {
class Transform;
}

class RDObjectBehaviour;

// Keeps the rocket drive's word items and obstacle slots in a ring around the
// vehicle: a start set once the game is ready, then, every tenth physics
// step, each object left 100 units or farther behind (in the plane) is moved
// to a new place of the ring and dressed again.
class RDSpawnManager : public Singleton<RDSpawnManager> {
public:
    static constexpr float kStartMargin = 7.5f;
    static constexpr int kTries = 100;
    static constexpr int kCheckEvery = 10;

    engine::ObjectTemplate itemPrefab, obstaclePrefab; // set in the scene
    engine::Ref<engine::Transform> target;
    float MIN_SPAWN_RADIUS = 40.0f;
    float MAX_SPAWN_RADIUS = 100.0f;
    float ITEM_DISTANCE = 2.0f;
    int ITEM_LIMIT = 30;
    int OBSTACLE_LIMIT = 20;
    std::vector<engine::Ref<RDObjectBehaviour>> activeObject;
    bool isReady = false;
    int cntFrame = 0;

    void BeginSpawn();
    void ReSpawn(RDObjectBehaviour* object);
    // A place between the radii around the centre at least ITEM_DISTANCE from the nearest
    // live object, none after 100 tries.
    std::optional<engine::Vector3> RandomPosition(engine::Vector3 centre, float minRadius, float maxRadius) const;
    engine::Vector3 FindNearestActiveItems(engine::Vector3 position) const;

protected:
    void Start() override;
    void FixedUpdate() override;
};
