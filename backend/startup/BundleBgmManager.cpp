/*
 * Turns a music set into playing music. Play calls CheckBGM, which draws a random clip name from
 * the set and hands it to GetSound; the loaded clip returns through the callback and goes to
 * SoundManager. The table is read on the first request and kept in soundDictConfig. An unknown or
 * empty set answers null, while a clip that does not load throws.
 */
#include "backend/startup/BundleBgmManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/text/NumberParse.h"

#include <stdexcept>

void BundleBgmManager::CheckBGM(BgmType type, ClipCallback callback) {
    if (!soundDictConfig) {
        auto text = engine::Resources::ReadText("Config/SoundBundleConfig");
        auto parsed = text ? engine::JsonUtility::FromJson<engine::OrderedMap<std::string, BgmGame>>(*text)
                           : engine::JsonResult<engine::OrderedMap<std::string, BgmGame>>::Failure("missing");
        // A missing or unreadable table is kept as an empty one, so it is not read again and later
        // requests take the not-found branch below.
        soundDictConfig = parsed ? std::move(*parsed) : engine::OrderedMap<std::string, BgmGame>{};
        if (soundDictConfig->empty())
            engine::Debug::LogError("!!! soundDictConfig: Emytry " + std::to_string(soundDictConfig->size()));
    }
    auto found = soundDictConfig->find(engine::EnumName(type));
    if (found == soundDictConfig->end() || found->second.bgm.empty()) {
        engine::Debug::LogError("!!! sound_name: not ContainsKey callback");
        QuorSafetyAction::SafeInvoke(callback, nullptr);
        return;
    }
    // The upper bound is excluded: a set of 3 clips gives slot 0, 1 or 2.
    randomSlotBgm = engine::Random::Range(0, static_cast<int>(found->second.bgm.size()));
    GetSound(found->second.bgm[static_cast<std::size_t>(randomSlotBgm)], std::move(callback));
}

void BundleBgmManager::GetSound(const std::string& soundName, ClipCallback callback) {
    auto clip = engine::Resources::Load<engine::AudioClip>("Sounds/BGM/" + soundName);
    if (!clip) throw std::runtime_error("Object reference not set to an instance of an object: Sounds/BGM/" + soundName);
    QuorSafetyAction::SafeInvoke(callback, clip);
}

void BundleBgmManager::PlayBGMByGameType(BgmType type) { Play(type, std::nullopt); }
void BundleBgmManager::PlayBGMByGameType(BgmType type, float volume) { Play(type, volume); }

void BundleBgmManager::Play(BgmType type, std::optional<float> volume) {
    CheckBGM(type, [this, type, volume](std::shared_ptr<engine::AudioClip> clip) {
        if (!clip) {
            engine::Debug::LogError("Failed to GetBundle bundle_bgm_sound");
            return;
        }
        float chosen = volume.value_or(0.0f);
        // Without a volume from the caller the set's own text counts: "0.5" gives 0.5, and text
        // that is no number gives 1. The lookup needs no end check, because a clip arrives here
        // only after CheckBGM has found the set.
        if (!volume) {
            const std::string& text = soundDictConfig->find(engine::EnumName(type))->second.volume;
            chosen = engine::TryParseFloat(text).value_or(1.0f);
        }
        SoundManager::Current().PlayMusic(clip, chosen, true);
    });
}
