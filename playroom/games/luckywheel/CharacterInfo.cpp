/*
 * Plays the mascot's greeting, or nothing when no animator is set.
 */
#include "playroom/games/luckywheel/CharacterInfo.h"

#include "engine/media/components/Animator.h"

void CharacterInfo::SayHiAnimation() {
    if (characterAnim) characterAnim->Play("SayHi");
}
