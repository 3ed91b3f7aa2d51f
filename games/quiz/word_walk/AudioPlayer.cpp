/*
 * Plays the race's music and effects through the shared sound and music managers, skipping
 * playback when the manager is absent. Init has to run before PlaySFX, because it fills the
 * SFXDict that PlaySFX searches. Monster sounds are looked up directly in SoundMonsters and do not
 * depend on it.
 */
#include "games/quiz/word_walk/AudioPlayer.h"

#include "backend/startup/BundleBgmManager.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"

namespace WordWalk {

void AudioPlayer::Init() {
    if (isInit) return;
    isInit = true;
    if (auto* sound = SoundManager::Instance()) sound->NormalMusicVolume();
    // A clip's position is its key: SFXClips[2] plays for the WW_SFX whose value is 2, so
    // reordering either side changes which sound is heard.
    for (std::size_t i = 0; i < SFXClips.size(); ++i) SFXDict.insert_or_assign(static_cast<WW_SFX>(i), SFXClips[i]);
}

void AudioPlayer::PlaySoundLogin() {
    auto* bgm = BundleBgmManager::Instance();
    if (!bgm) return;
    bgm->GetSound(kLoginMusic, engine::BindTo(this, [this](std::shared_ptr<engine::AudioClip> clip) {
                      if (auto* sound = SoundManager::Instance(); sound && clip) sound->PlayMusic(clip, volume);
                  }));
}

void AudioPlayer::PlayBGM() {
    if (auto* bgm = BundleBgmManager::Instance()) bgm->PlayBGMByGameType(BundleBgmManager::BgmType::WWA);
}

void AudioPlayer::PlaySFX(WW_SFX kind) {
    auto found = SFXDict.find(kind);
    // An empty clip slot is reported just like a missing key.
    if (found == SFXDict.end() || !found->second) {
        engine::Debug::LogError("KeyNotFoundException :" + engine::EnumName(kind));
        return;
    }
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(found->second, false);
}

void AudioPlayer::PlaySoundMonster(std::int32_t monsterIndex, const std::string& eventName) {
    if (monsterIndex < 0 || static_cast<std::size_t>(monsterIndex) >= SoundMonsters.size()) return;
    auto clip = SoundMonsters[static_cast<std::size_t>(monsterIndex)].GetClip(eventName);
    if (auto* sound = SoundManager::Instance(); sound && clip) sound->PlaySound(clip, false);
}

} // namespace WordWalk
