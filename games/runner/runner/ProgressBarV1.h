#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace RunningGameV1 {

class GameManagerV1;
class PlayerManagerV1;

// The older runner's bar of the words collected: from minProgress up to the set's count,
// following the runner's count.
class ProgressBarV1 : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<GameManagerV1> manager;
    engine::Ref<PlayerManagerV1> playerManager;
    engine::Ref<engine::Slider> progressBar;
    int minProgress = 0;

    int currentPregress = 0;

    void IncreasePoint(int count);

protected:
    void Start() override;
    void Update() override;
};

} // namespace RunningGameV1
