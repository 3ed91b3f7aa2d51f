#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace JetPack {

class JetPackGameManager;

// Where walls, words and laser pickups come in: steps alternate wall and gap; a word comes in the
// gap after `round` steps, `round` drawn from 4, 6 and 8 without repetition in every three words;
// a gap without a word holds a laser pickup one time in five. Whatever it sends lives 10 s.
class Spanwer : public engine::MonoBehaviour {
public:
    static constexpr float kLifeSeconds = 10.0f;
    static constexpr int kPickupOdds = 5;

    engine::ObjectTemplate obstacle, item, specialItem;
    float maxTimer = 1.5f;
    float timer = 0.0f;
    bool isSpawnOb = false;
    float obstacleHeight = 1.5f;
    int count = 0;
    int round = 0;
    bool itemSpawned = false;
    std::vector<int> roundItemList{4, 6, 8};
    engine::Ref<JetPackGameManager> gameManager;

    engine::GameObject* SpawnObstacle(const engine::ObjectTemplate& wall, float height);
    engine::GameObject* SpawnItem(const engine::ObjectTemplate& word);
    engine::GameObject* SpawnSpecial(const engine::ObjectTemplate& pickup);
    // A word at the place, without the bobbing of spawned words.
    engine::GameObject* RandomItem(engine::Vector3 at);
    void CheckList();

protected:
    void Start() override;
    void Update() override;

private:
    int DrawRound();
    void Step();
    engine::GameObject* MakeWord(const engine::ObjectTemplate& word, engine::Vector3 at);
};

} // namespace JetPack
