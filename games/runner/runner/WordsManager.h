#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class ItemHandle;

namespace engine {
class GameObject;
}

namespace RunningGame {

class GameManager;

// Releases the course's parades on fixed steps while the run is on, one every
// maxTime seconds: the nine easy ones first, then the nine normal ones again
// and again, 0.25 faster after every nine. A parade still on screen when its
// turn comes is skipped.
class WordsManager : public engine::MonoBehaviour {
public:
    static constexpr int kParadesPerStage = 9;
    static constexpr float kStageSpeedUp = 0.25f;

    engine::Ref<GameManager> manager; // set in the scene
    float maxTime = 3.0f;             // set in the scene

    std::vector<engine::Ref<ItemHandle>> wordList;
    std::vector<engine::Ref<engine::GameObject>> paradeEasyList;
    std::vector<engine::Ref<engine::GameObject>> paradeNormalList;
    float timer = 0.0f;
    int index = 0;
    float speed = 0.0f;
    bool isNormalStage = false;

    // Gives every word object a word of the run's bag: its word, its size and its picture.
    void Setup();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Release(std::vector<engine::Ref<engine::GameObject>>& parades);
};

} // namespace RunningGame
