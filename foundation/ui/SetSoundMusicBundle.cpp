/*
 * Picks one music name at random as the object starts, asks getSound for its clip and hands the
 * clip to SoundManager once the callback runs. The callback is bound to this component, because
 * the clip may arrive well after Start has returned.
 */
#include "foundation/ui/SetSoundMusicBundle.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorShuffleListExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/PerEngine.h"

#include <stdexcept>

void SetSoundMusicBundle::Start() {
    std::string name;
    try {
        // When the pick throws std::out_of_range, the error is logged and no clip is requested, so
        // the object stays even with isDestroy set.
        name = QuorShuffleListExtensions::RandomItem(music);
    } catch (const std::out_of_range& error) {
        engine::Debug::LogException(error);
        return;
    }
    QuorSafetyAction::SafeInvoke(getSound, name,
                                 ClipCallback(engine::BindTo(this, [this](std::shared_ptr<engine::AudioClip> clip) {
                                     SoundManager::Current().PlayMusic(std::move(clip), musicVolume, isLoop);
                                     // Destruction comes last, since the line above still reads
                                     // musicVolume and isLoop from this component.
                                     if (isDestroy) Destroy(gameObject());
                                 })));
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics setSoundMusicBundleStatics(SetSoundMusicBundle::getSound);

} // namespace
