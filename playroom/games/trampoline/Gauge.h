#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
} // namespace engine

namespace Trampoline {

class TrampolineGameManager;

// The height gauge: its slider follows the character's height, pinned at its top on the way up
// and at its bottom on the way down.
class Gauge : public engine::MonoBehaviour {
public:
    engine::Ref<TrampolineGameManager> trampolineGameManager;
    engine::Ref<engine::Slider> powerBar;
    bool isDirection = true; // up
    bool powerBarIsActive = false;

    // Starts the gauge at its bottom, going up.
    void PowerActive();

protected:
    void Start() override { PowerActive(); }
    void Update() override;
};

} // namespace Trampoline
