#pragma once
#include "learning/RDSoundController.h"

#include <string>

namespace ClawMachine {

// A named sound of the scene's table, through the mini-games' sound player.
inline void PlaySfx(const std::string& sound) {
    if (RDSoundController* sounds = RDSoundController::Instance()) sounds->PlaySound(sound);
}

} // namespace ClawMachine
