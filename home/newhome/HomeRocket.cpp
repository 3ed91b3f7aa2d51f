/*
 * Plays the rocket sound, then fires the trigger named after the key or rebinds for None; without
 * an animator only the sound plays.
 */
#include "home/newhome/HomeRocket.h"

#include "foundation/ui/UiSound.h"

#include "engine/media/components/Animator.h"

void HomeRocket::SetAnimate(RocketAnimKey key) {
    QuorUI::PlayNamedSound("SFX_RocketButton");
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    if (key == RocketAnimKey::None)
        animator->Rebind();
    else
        animator->SetTrigger(engine::EnumName(key));
}
