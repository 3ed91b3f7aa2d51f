#include "foundation/ui/SetSoundMusicBundle.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorShuffleListExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/PerEngine.h"

#include <stdexcept>

void SetSoundMusicBundle::Start() {
    std::string name;
    try {
        name = QuorShuffleListExtensions::RandomItem(music);
    } catch (const std::out_of_range& error) {
        engine::Debug::LogException(error);
        return;
    }
    engine::Ref<SetSoundMusicBundle> self = this;
    QuorSafetyAction::SafeInvoke(getSound, name, ClipCallback([self](std::shared_ptr<engine::AudioClip> clip) {
                                     if (!self) return;
                                     SoundManager::Current().PlayMusic(std::move(clip), self->musicVolume, self->isLoop);
                                     if (self->isDestroy) Destroy(self->gameObject());
                                 }));
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics setSoundMusicBundleStatics(SetSoundMusicBundle::getSound);

} // namespace
