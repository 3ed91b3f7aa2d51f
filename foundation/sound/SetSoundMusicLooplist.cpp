/*
 * Runs an endless coroutine that picks an index, hands the clip to the sound manager and sleeps
 * for the clip's length.
 */
#include "foundation/sound/SetSoundMusicLooplist.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorShuffleListExtensions.h"

#include "engine/math/Random.h"

#include <stdexcept>

void SetSoundMusicLooplist::Start() { StartCoroutine(PlaySound()); }

engine::IEnumerator SetSoundMusicLooplist::PlaySound() {
    while (true) {
        // Counted anew for each clip, so a list that changes size while playing is respected.
        const auto count = static_cast<int32_t>(soundList.size());
        switch (m_Type) {
        case Type::Sequence:
            if (indexSound >= count) indexSound = 0;
            break;
        case Type::Random: indexSound = engine::Random::Range(0, count); break;
        case Type::Shuffle:
            // A new order at the start of every pass.
            if (indexSound >= count) indexSound = 0;
            // With three clips the index runs 0, 1, 2; the 3 then wraps to 0, which triggers the
            // next shuffle.
            if (indexSound == 0) QuorShuffleListExtensions::Shuffle(soundList);
            break;
        default: throw std::out_of_range("SetSoundMusicLooplist: unknown play type");
        }
        // The lookup is range-checked: an empty list in Sequence order raises std::out_of_range.
        const std::shared_ptr<engine::AudioClip> clip = soundList.at(static_cast<std::size_t>(indexSound));
        // An absent clip raises here, before its length is read.
        if (m_Output == Output::Music) SoundManager::Current().PlayMusic(clip, volum, false);
        else SoundManager::Current().PlaySound(clip, volum, false, false);
        ++indexSound;
        co_await engine::WaitForSeconds(clip->length());
    }
}
