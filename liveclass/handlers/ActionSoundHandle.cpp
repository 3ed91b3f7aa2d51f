/*
 * Plays a sound resource once it has loaded, with the resource's and the action's volumes
 * multiplied together. An unknown resource throws before anything is loaded, whereas a load that
 * yields no clip ends silently.
 */
#include "liveclass/handlers/ActionSoundHandle.h"

#include "liveclass/control/LiveDataControl.h"
#include "liveclass/handlers/ActionNumbers.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/media/AudioClip.h"
#include "engine/text/Format.h"

#include <stdexcept>

namespace LiveClass {

void ActionSoundHandle::CreateAudio(const ActionSound& action) {
    const std::string id = action.resource_id.value_or("");
    const auto resource = LiveDataControl::Instance()->GetResouuceById(id);
    const auto sound = resource ? resource->MapData<LiveSoundData>() : std::nullopt;
    if (!sound) throw std::invalid_argument("no sound resource '" + id + "'");
    // Both volumes are factors: "0.8" and "0.5" give 0.4. A missing or unreadable one counts as 0
    // and so mutes the sound.
    const float resourceVolume = DecimalOrZero(sound->volume);
    const float actionVolume = DecimalOrZero(action.volume);
    const float volume = resourceVolume * actionVolume;
    // The warning does not stop the action; the sound is still loaded and played at volume 0.
    if (volume == 0.0f)
        engine::Debug::LogWarning(
            engine::Format("Action audio volume = {0}*{1} = {2}", resourceVolume, actionVolume, volume));
    DownloadFuntion::Instance()->LoadSound(sound->uri.value_or(""),
                                           engine::BindTo(this, [volume](std::shared_ptr<engine::AudioClip> clip) {
                                               if (!clip) return;
                                               if (SoundManager* sounds = SoundManager::Instance())
                                                   sounds->PlaySound(clip, volume);
                                           }));
}

} // namespace LiveClass
