/*
 * Shows the star count and celebrates its changes. Start puts this object in LiveDataControl's
 * OnIncreaseStar slot, each call plays the pop and the sound, and Splash writes the new count
 * after its delay.
 */
#include "liveclass/panels/LiveDisplayStar.h"

#include "liveclass/control/LiveDataControl.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Text.h"

#include <string>

namespace LiveClass {

void LiveDisplayStar::Start() {
    // The slot is assigned, not added to, so it holds one listener: a later assignment replaces
    // this one.
    LiveDataControl::Instance()->OnIncreaseStar =
        engine::BindTo(this, [this](std::int32_t value) { OnIncreaseStar(value); });
    ShowCount();
}

void LiveDisplayStar::OnDestroy() {
    if (LiveDataControl::IsLive()) LiveDataControl::Instance()->OnIncreaseStar = nullptr;
}

void LiveDisplayStar::OnIncreaseStar(std::int32_t) {
    if (anim) anim->Play(kActive);
    if (SoundManager* sounds = SoundManager::Instance(); sounds && collectStar) sounds->PlaySound(collectStar);
    // A coroutine needs an active object to run on; a hidden one gets its count at once.
    if (gameObject()->activeInHierarchy()) StartCoroutine(Splash());
    else ShowCount();
}

void LiveDisplayStar::ShowCount() {
    if (mountText && LiveDataControl::IsLive())
        mountText->text(std::to_string(LiveDataControl::Instance()->StarAmount()));
}

engine::IEnumerator LiveDisplayStar::Splash() {
    co_await engine::WaitForSeconds(kSplashDelay);
    if (const engine::ObjectTemplate splash = engine::ObjectTemplate::Find(kSplash))
        engine::Object::Instantiate(splash, transform()->position(), engine::Quaternion::identity());
    // The count is read after the wait, so changes in quick succession all end on the latest
    // total.
    ShowCount();
}

} // namespace LiveClass
