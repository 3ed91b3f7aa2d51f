#include "activities/cards/swipe/SwipeSoundManager.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"

#include <array>
#include <stdexcept>

namespace {

// The table's key of each effect, in the order of the effects.
constexpr std::array<const char*, 9> kKeys{"Open", "Correct", "Wrong",     "CardOn",   "CardOff",
                                           "Win",  "Fx",      "CardFlip1", "CardFlip2"};

} // namespace

void SwipeSoundManager::PlaySoundEffect(SoundEffectType type, float volume) {
    engine::Debug::Log("PlaySoundEffect " + std::string(engine::EnumName(type)));
    const auto index = static_cast<std::size_t>(type);
    if (index >= kKeys.size() || !swipeData) return;
    std::shared_ptr<engine::AudioClip> clip;
    try {
        clip = swipeData->GetSound(kKeys[index]);
    } catch (const std::out_of_range&) {
        return; // the table holds no clip for this effect
    }
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(clip, volume);
}
