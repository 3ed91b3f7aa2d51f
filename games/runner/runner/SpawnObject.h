#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace RunningGameV1 {

class GameManagerV1;
class PlayerManagerV1;

// The older runner's course: pools of obstacles, word items in three rows and the theme's traps,
// filled once the set-up completes; one of them released every 3 s of physics steps while the
// run is on and the runner is not stunned, a word not shown again within three releases.
class SpawnObject : public engine::MonoBehaviour {
public:
    static constexpr float kInterval = 3.0f;
    static constexpr int kHazardBelow = 30; // a release roll of 1 to 100 below it is a hazard
    static constexpr float kTrapHides = 0.85f;
    static constexpr engine::Vector3 kTrapRest{40.0f, -6.21f, 0.0f};
    static constexpr const char* kInactiveState = "item_inactive";

    // Set in the scene.
    engine::Ref<GameManagerV1> manager;
    engine::Ref<PlayerManagerV1> playerManager;
    float maxTime = 1.0f;
    engine::ObjectTemplate obstacle, item, trap, flower, slime, trapParticle;
    engine::Ref<engine::Transform> spawnTop, spanwTop3f, spawner;
    engine::Ref<engine::GameObject> progressbar;
    std::vector<engine::Ref<engine::GameObject>> OneWayPlatform;
    int obstacleAmountToPool = 6;
    int itemAmountToPool = 10, itemsTopAmountToPool = 10, itemsTop3fAmountToPool = 10;
    int trapAmount = 3, flowerAmount = 3, slimeAmount = 3;

    // The course's state.
    float timer = 0.0f;
    engine::Vector2 topPos{}, top3fPos{};
    std::vector<engine::Ref<engine::GameObject>> poolObjects_obstacle, poolObjects_item1, poolObjects_item2,
        poolObjects_item3, poolObjects_trap;
    std::vector<engine::Ref<engine::GameObject>> activeItem, activeTrap;
    std::string theme;
    int chooseOBJ = 0;
    int count = 0;
    std::string showed1, showed2;

    void StartGenerateObstacles();
    // One release by the rolls.
    void GenerateObject();
    // The next item of a row's pool by the no-repeat rule; none when no item suits.
    engine::GameObject* PickItem(std::vector<engine::Ref<engine::GameObject>>& pool);
    // A trap that hit: its effect attached, after `delay` seconds of game time its collider and
    // pictures off, 0.85 s later back hidden at its rest with collider and pictures on. The
    // routine runs on the runner, so it takes what it needs with it.
    static engine::IEnumerator SetActiveTraps(engine::Ref<engine::GameObject> trap, engine::ObjectTemplate particle,
                                              float delay);
    // A collected word off the course, back at the return point.
    void SetActiveItems(engine::GameObject* word);
    void SetInActiveTrap();
    void SetInActiveItems();
    void SetInActiveObstacle();
    void RemoveObstacleALL();
    void RemoveItemALL();
    void RemoveTrapALL();
    void DestroyPlatForm();

protected:
    void FixedUpdate() override;

private:
    void FillItems(std::vector<engine::Ref<engine::GameObject>>& pool, int amount, const engine::Vector2* at);
    void FillTraps(const engine::ObjectTemplate& look, int amount, const char* name);
};

} // namespace RunningGameV1
