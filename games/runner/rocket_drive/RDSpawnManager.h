#pragma once
#include "games/runner/rocket_drive/RDSpawnRing.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

class RDObjectBehaviour;
class RDBgLayer;

// Keeps the rocket drive's word items and obstacle slots in the ring around the vehicle,
// from a start set made once the game is ready.
class RDSpawnManager : public RDSpawnRing<RDSpawnManager, RDObjectBehaviour> {
public:
    engine::ObjectTemplate itemPrefab, obstaclePrefab; // set in the scene
    int ITEM_LIMIT = 30;
    int OBSTACLE_LIMIT = 20;

    void BeginSpawn();
    void Dress(RDObjectBehaviour& object);

protected:
    void Start() override;
};

// Keeps the rocket drive's background layers in the ring around the vehicle.
class RDSpawnLayer : public RDSpawnRing<RDSpawnLayer, RDBgLayer> {
public:
    engine::ObjectTemplate layerPrefab; // set in the scene
    int LAYER_LIMIT = 10;

    void LayerSpawn();
    void Dress(RDBgLayer& layer);

protected:
    void Start() override;
};

// A background layer: a random layer picture of the world at twice its size.
class RDBgLayer : public engine::MonoBehaviour {
public:
    static constexpr float kScale = 2.0f;

    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer; // set on the template

    void Setup();
};
