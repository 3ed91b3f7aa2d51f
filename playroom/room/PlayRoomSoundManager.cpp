/*
 * Plays the room's music and effects through two audio sources, each created on first use as a
 * child of this object. Init builds the key-to-clip table, pauses the app's own music and starts a
 * configured track or a default one; play calls made before it are ignored. Volumes are scaled by
 * the app's settings at the moment a clip starts. The two fades move the music between silence and
 * originalBGMVol, the level recorded at the last start.
 */
#include "playroom/room/PlayRoomSoundManager.h"

#include "backend/startup/GameConfig.h"
#include "foundation/files/Loader.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/media/components/AudioSource.h"

#include <algorithm>
#include <utility>

namespace PlayRoom {
// The music setting times the global one: 0.5 and 0.8 give 0.4. Without a sound manager the factor
// is 1, which leaves volumes as passed.
float PlayRoomSoundManager::AppMusicVolume() {
    SoundManager* sound = SoundManager::Instance();
    return sound ? sound->musicVolum() * sound->GlobalVolum() : 1.0f;
}

float PlayRoomSoundManager::AppSoundVolume() {
    SoundManager* sound = SoundManager::Instance();
    return sound ? sound->soundVolum() * sound->GlobalVolum() : 1.0f;
}

bool PlayRoomSoundManager::Running(const engine::Coroutine& routine) { return routine && !routine.isDone(); }

PlayRoomSoundManager* PlayRoomSoundManager::Instance() {
    if (!s_Instance) s_Instance = engine::Object::FindObjectOfType<PlayRoomSoundManager>();
    return s_Instance.get();
}

void PlayRoomSoundManager::Start() { Init(); }

void PlayRoomSoundManager::Init() {
    // Set before anything plays, because PlayMusic returns early while it is false.
    isInit = true;
    // The first clip listed for a key wins; later rows with that key, and rows lacking a key or a
    // clip, are skipped.
    if (SFX)
        for (const SFXData::Data& row : SFX->data)
            if (!row.key.empty() && row.clip && !SFXDict.contains(row.key)) SFXDict.insert_or_assign(row.key, row.clip);
    if (SoundManager* sound = SoundManager::Instance()) sound->PauseAllMusic();
    const auto* playroom = GameConfig::IsLive() && GameConfig::Instance()->Config().playroom
                               ? &*GameConfig::Instance()->Config().playroom
                               : nullptr;
    if (playroom) {
        // A multiplier of zero counts as unset and becomes 1; with a music_volume100 of 40 the
        // default volume is then 0.4.
        if (multiMusicVolume == 0.0f) multiMusicVolume = 1.0f;
        defaultMusicVolume = multiMusicVolume * static_cast<float>(playroom->music_volume100) / 100.0f;
        if (!playroom->musics.empty()) {
            const auto pick =
                static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(playroom->musics.size())));
            Quor::Loader::LoadAudioClipAsync(playroom->musics[pick], engine::AudioType::MPEG, kMusicTries,
                                             kMusicTimeOut,
                                             engine::BindTo(this, [this](std::shared_ptr<engine::AudioClip> clip) {
                                                 if (clip) PlayMusic(std::move(clip), defaultMusicVolume, true);
                                             }));
            // Returning here keeps a default track from starting while the configured one is still
            // loading.
            return;
        }
    }
    // Reached without a playroom configuration or with one that lists no music; in the second case
    // its volume still applies.
    PlayDefaultBGM();
}

// Shared by music and effects. The player is passed by reference so that a source created here
// stays in the caller's field and is reused. A null clip stops the source and returns null, which
// makes PlayMusic leave originalBGMVol alone.
engine::AudioSource* PlayRoomSoundManager::Start(engine::Ref<engine::AudioSource>& player, const char* name,
                                                 std::shared_ptr<engine::AudioClip> clip, float volume, bool loop) {
    if (!player) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(transform(), false);
        player = object->AddComponent<engine::AudioSource>();
    }
    if (!clip) {
        player->Stop();
        return nullptr;
    }
    player->clip(std::move(clip));
    player->loop(loop);
    player->volume(volume);
    player->Play();
    return player.get();
}

void PlayRoomSoundManager::PlaySound(const std::string& key, float volume, bool loop) {
    if (!isInit) return;
    auto it = SFXDict.find(key);
    if (it == SFXDict.end()) {
        engine::Debug::Log("Sound Key not found !! : " + key);
        return;
    }
    PlaySound(it->second, volume, loop);
}

void PlayRoomSoundManager::PlaySound(std::shared_ptr<engine::AudioClip> clip, float volume, bool loop) {
    // One source serves the effects, so a new sound replaces the one still playing.
    if (isInit) Start(sfx_audioSource, "sfx", std::move(clip), AppSoundVolume() * volume, loop);
}

void PlayRoomSoundManager::StopSound() {
    if (sfx_audioSource) sfx_audioSource->Stop();
}

void PlayRoomSoundManager::PlayMusic(std::shared_ptr<engine::AudioClip> clip, float volume, bool loop) {
    if (!isInit) return;
    // Records the scaled level: an app volume of 0.5 and a volume of 0.4 give 0.2, which
    // BGMNormalVolume later returns to.
    if (engine::AudioSource* player = Start(bgm_audioSource, "bgm", std::move(clip), AppMusicVolume() * volume, loop))
        originalBGMVol = player->volume();
}

void PlayRoomSoundManager::PlayDefaultBGM() {
    if (Bgm_Clips.empty()) return;
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Bgm_Clips.size())));
    PlayMusic(Bgm_Clips[pick], defaultMusicVolume, true);
}

void PlayRoomSoundManager::PlayMusicGarden() { PlayMusic(Bgm_Garden, 1.0f, true); }

void PlayRoomSoundManager::BGMLowerVolume() {
    if (!isInit || !bgm_audioSource) return;
    // A lowering fade already under way is left to finish, since restarting it on each call would
    // stretch it out.
    if (bgm_audioSource->volume() == 0.0f || Running(lowering_)) return;
    // The opposite fade is stopped first, or both would write the volume in the same frames.
    if (Running(restoring_)) StopCoroutine(restoring_);
    restoring_ = {};
    lowering_ = StartCoroutine(Fade(0.0f));
}

void PlayRoomSoundManager::BGMNormalVolume() {
    if (!isInit || !bgm_audioSource) return;
    if (bgm_audioSource->volume() == originalBGMVol || Running(restoring_)) return;
    if (Running(lowering_)) StopCoroutine(lowering_);
    lowering_ = {};
    restoring_ = StartCoroutine(Fade(originalBGMVol));
}

// Starts from the volume at that moment, so a fade reversed halfway takes the full time over a
// shorter distance.
engine::IEnumerator PlayRoomSoundManager::Fade(float target) {
    const float from = bgm_audioSource ? bgm_audioSource->volume() : 0.0f;
    float timer = 0.0f;
    co_await engine::NextFrame{};
    while (timer < kFadeSeconds) {
        // Capping the timer gives the last step a factor of exactly 1, and the check at the loop's
        // end then finishes without waiting another frame.
        timer = std::min(timer + engine::Time::deltaTime(), kFadeSeconds);
        if (bgm_audioSource)
            bgm_audioSource->volume(from + engine::Mathf::Clamp01(timer / kFadeSeconds) * (target - from));
        if (timer < kFadeSeconds) co_await engine::NextFrame{};
    }
}

} // namespace PlayRoom
