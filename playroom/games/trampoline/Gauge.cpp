/*
 * Copies the current character's world height into the slider each frame while the gauge is
 * active, and keeps a flag for the direction of travel.
 */
#include "playroom/games/trampoline/Gauge.h"
#include "playroom/games/trampoline/TrampolineGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"

namespace Trampoline {

void Gauge::PowerActive() {
    powerBarIsActive = true;
    isDirection = true;
    if (powerBar) powerBar->value(powerBar->minValue());
}

void Gauge::Update() {
    if (!powerBarIsActive || !powerBar || !trampolineGameManager) return;
    const auto& current = trampolineGameManager->CurrentCharacter();
    if (!current || !current->characterObj) return;
    powerBar->value(current->characterObj->transform()->position().y);
    // The flag flips only at the ends of the slider, not where the character turns: with a top of
    // 12, a bounce peaking at 11 leaves it true.
    if (isDirection && powerBar->value() >= powerBar->maxValue()) {
        isDirection = false;
        powerBar->value(powerBar->maxValue());
    } else if (!isDirection && powerBar->value() <= powerBar->minValue()) {
        isDirection = true;
        powerBar->value(powerBar->minValue());
    }
}

} // namespace Trampoline
