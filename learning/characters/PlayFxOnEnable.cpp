/*
 * OnEnable plays the sound and leaves the burst to a coroutine; either reference may be unset and
 * the other still plays.
 */
#include "learning/characters/PlayFxOnEnable.h"

#include "foundation/sound/SoundManager.h"

#include "engine/media/components/ParticleSystem.h"

namespace {

constexpr float kSfxVolume = 0.5f;
constexpr float kBeforeFx = 0.3f;

} // namespace

void PlayFxOnEnable::OnEnable() {
    if (sfx) SoundManager::Current().PlaySound(sfx, kSfxVolume);
    StartCoroutine(Burst());
}

engine::IEnumerator PlayFxOnEnable::Burst() {
    co_await engine::WaitForSeconds(kBeforeFx);
    if (fx) fx->Play();
}
