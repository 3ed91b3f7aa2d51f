/*
 * Picks a monster's clip by matching the event name, case included, to one of its four lists.
 */
#include "games/quiz/word_walk/SoundMonster.h"

#include "engine/core/Debug.h"
#include "engine/math/Random.h"

namespace WordWalk {

std::shared_ptr<engine::AudioClip> SoundMonster::GetClip(const std::string& eventName) const {
    const Clips* clips = eventName == "Idle"     ? &idle
                         : eventName == "Attack" ? &attack
                         : eventName == "Hit"    ? &hit
                         : eventName == "First"  ? &firstEncounter
                                                 : nullptr;
    if (!clips) {
        engine::Debug::LogWarning("Missing sound " + eventName);
        return nullptr;
    }
    // Must come before the draw: an empty list has no element 0 to index. Otherwise the drawn
    // index runs from 0 to size - 1.
    if (clips->empty()) return nullptr;
    return (*clips)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips->size())))];
}

} // namespace WordWalk
