/*
 * Start turns the collection into a map from key to clip, and Trigger looks clips up there.
 */
#include "foundation/ui/TriggerEventAudio.h"

#include "foundation/sound/SoundManager.h"

namespace Quor {

void TriggerEventAudio::Start() {
    soundClips.emplace();
    for (const Data& entry : collection) {
        if (entry.key.empty() || soundClips->contains(entry.key)) continue;
        soundClips->insert_or_assign(entry.key, entry.clip);
    }
}

void TriggerEventAudio::Trigger(const std::string& key) {
    // The map does not exist until Start has run, so earlier triggers are ignored.
    if (!soundClips) return;
    auto found = soundClips->find(key);
    if (found == soundClips->end()) return;
    // Without a sound manager the trigger stays silent.
    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound(found->second);
}

} // namespace Quor
