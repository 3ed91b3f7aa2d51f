/*
 * Reads a list of sound paths from an event's JSON text and plays one of them, giving up quietly
 * at each step that yields nothing except for a logged parse error.
 */
#include "playroom/characters/ResourcesAnimationEvent.h"

#include "foundation/sound/SoundManager.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"

namespace Zerezore3V {

void PlayRandomSFX(const std::string& json) {
    if (json.empty()) return;
    auto event = engine::JsonUtility::FromJson<ResourcesAnimationEvent>(json);
    if (!event) {
        engine::Debug::LogWarning("OnRandomSFX: " + event.error());
        return;
    }
    const std::vector<std::string>& files = event->files;
    if (files.empty()) return;
    // The upper bound is excluded, so three files give an index from 0 to 2. The empty check above
    // must come first.
    const std::string& path = files[engine::Random::Range(0, static_cast<int>(files.size()))];
    if (path.empty()) return;
    if (auto clip = engine::Resources::Load<engine::AudioClip>(path)) SoundManager::Current().PlaySound(clip);
}

} // namespace Zerezore3V
