/*
 * Finds sound effects by name in the scene's table; without one, returns null.
 */
#include "activities/cards/whackamole/WhackAMoleState.h"

#include "learning/CharacterSoundManager.h"

namespace WhackAMole {

WhackAMoleState::Clip WhackAMoleState::SearchSfx(const std::string& name) const {
    return sfx ? sfx->SearchSound(name) : nullptr;
}

} // namespace WhackAMole
