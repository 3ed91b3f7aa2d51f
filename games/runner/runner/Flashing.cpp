/*
 * Blinks a renderer's material between two colours, working the blend out from the game clock at
 * every update.
 */
#include "games/runner/runner/Flashing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"

#include <cmath>

namespace RunningGame {

void Flashing::Awake() { ren = GetComponent<engine::Renderer>(); }

// At speed 5 and t = 0.3 the product is 1.5, giving 1 - |1.5 - 1| = 0.5.
float IconFlashing::Blend(float t, float speed) { return 1.0f - std::abs(std::fmod(t * speed, 2.0f) - 1.0f); }

void IconFlashing::Update() {
    if (!ren) return;
    const float p = Blend(engine::Time::time(), speed);
    if (auto material = ren->material()) material->color(startColor + (endColor - startColor) * p);
}

} // namespace RunningGame
