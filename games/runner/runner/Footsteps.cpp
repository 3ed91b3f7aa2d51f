/*
 * Chooses a runner's footstep sound by theme and starts or stops it to match the run.
 */
#include "games/runner/runner/Footsteps.h"

#include "foundation/ui/CZParallax.h"

#include "engine/core/Time.h"
#include "engine/media/components/AudioSource.h"

namespace Footsteps {

void Dress(engine::AudioSource* audio, RunningGame::Theme theme, const std::shared_ptr<engine::AudioClip>& city,
           const std::shared_ptr<engine::AudioClip>& jungle, const std::shared_ptr<engine::AudioClip>& space) {
    if (!audio) return;
    using RunningGame::Theme;
    // Every theme other than jungle and space takes the city clip.
    audio->clip(theme == Theme::JUNGLE ? jungle : theme == Theme::SPACE ? space : city);
    audio->pitch(theme == Theme::JUNGLE ? kJunglePitch : 1.0f);
    audio->loop(true);
}

void Keep(engine::AudioSource* audio, bool onFloor, bool runOn) {
    if (!audio) return;
    const bool keepsOn = onFloor && CZParallax::GlobalSpeed != 0.0f && (engine::Time::timeScale() != 0.0f || runOn);
    if (!keepsOn) {
        if (audio->isPlaying()) audio->Stop();
        return;
    }
    // Play is called only on a silent source, so repeated calls don't restart the clip. Without
    // runOn, steps already sounding go on while time runs, but none start.
    if (!audio->isPlaying() && runOn) audio->Play();
}

} // namespace Footsteps
