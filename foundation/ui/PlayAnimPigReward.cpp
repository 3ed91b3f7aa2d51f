/*
 * Looks up the Animator in Start; without one, PlayAnim does nothing.
 */
#include "foundation/ui/PlayAnimPigReward.h"

void PlayAnimPigReward::Start() { anim = GetComponent<engine::Animator>(); }

void PlayAnimPigReward::PlayAnim() {
    if (anim) anim->SetTrigger("isPlay");
}
