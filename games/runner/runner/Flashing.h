#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Renderer;
}

namespace RunningGame {

// The blink colours of a course object.
class Flashing : public engine::MonoBehaviour {
public:
    engine::Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float speed = 5.0f;
    engine::Ref<engine::Renderer> ren;
    bool Touching = false;

protected:
    void Awake() override;
};

// Blinks its renderer's material between the two colours: a triangle wave of
// the game clock times `speed` (0.4 s a cycle at speed 5).
class IconFlashing : public Flashing {
public:
    // The wave's blend at game time t: 0 at even t × speed, 1 at odd.
    static float Blend(float t, float speed);

protected:
    void Update() override;
};

} // namespace RunningGame
