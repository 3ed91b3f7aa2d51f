/*
 * Follows the toy's animation state each frame and starts the delayed confetti once per run, with
 * isEffectPlayed marking a run already handled.
 */
#include "playroom/room/flat/PlayRoomItemFireWorks.h"

#include "engine/media/components/ParticleSystem.h"

namespace PlayRoom {

void PlayRoomItemFireWorks::Update() {
    ItemController::Update();
    if (isPlaying()) {
        if (isEffectPlayed) return;
        isEffectPlayed = true;
        StartCoroutine(PlayConfetti());
        return;
    }
    isEffectPlayed = false;
    // Repeated each frame while the toy is not playing, which also ends confetti whose delay ran
    // out after the toy had stopped.
    if (m_ConfettiBlastRainbow) m_ConfettiBlastRainbow->Stop();
}

engine::IEnumerator PlayRoomItemFireWorks::PlayConfetti() {
    co_await engine::WaitForSeconds{kConfettiDelay};
    if (m_ConfettiBlastRainbow) m_ConfettiBlastRainbow->Play();
}

} // namespace PlayRoom
