#pragma once
#include "foundation/sound/SFXData.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AudioListener.h"
#include "engine/text/EnumNames.h"

#include <memory>
#include <string>
#include <vector>

class Audio;

// Plays all music and sound effects: one music player, so new music replaces
// the old; a ring of ten effect players reused oldest first; persistent
// players handed out until disposed of. Applies the stored master, music and
// effect volumes ("GLOBAL", "BGM", "SFX"), a ducking factor for the music and
// a table of named sounds, and keeps the app's only audio listener.
//
// The first manager that wakes becomes Instance and survives scene changes; a
// later one destroys its own object.
class SoundManager : public engine::MonoBehaviour {
public:
    enum class SoundType { music = 0, sound = 1 };
    ENGINE_NESTED_ENUM_NAMES(SoundType, {SoundType::music, "music"}, {SoundType::sound, "sound"})

    static constexpr float kDuckedMusicVolume = 0.35f;

    // The manager that woke first, or nullptr.
    static SoundManager* Instance();
    // The same, for callers that cannot go on without one: raises std::logic_error.
    static SoundManager& Current();

    // 0..1 (clamped); each change re-applies the players concerned and is stored at once.
    float GlobalVolum() const { return _globalVolum; }
    void GlobalVolum(float value);
    float musicVolum() const { return _musicVolum; }
    void musicVolum(float value);
    float soundVolum() const { return _soundVolum; }
    void soundVolum(float value);
    // The ducking factor of the music, taken as given and not stored.
    float GameMusicVolum() const { return gameMusicVolum; }
    void GameMusicVolum(float value);
    bool MusicOn() const { return _musicVolum > 0.0f; }
    void MusicOn(bool value) { musicVolum(value ? 1.0f : 0.0f); }
    bool SoundOn() const { return _soundVolum > 0.0f; }
    void SoundOn(bool value) { soundVolum(value ? 1.0f : 0.0f); }

    // An absent clip raises std::invalid_argument and takes no player. The
    // volume is the clip's own factor, clamped to 0..1.
    Audio* PlayMusic(std::shared_ptr<engine::AudioClip> clip, float volume, bool loop);
    Audio* PlayMusic(std::shared_ptr<engine::AudioClip> clip) { return PlayMusic(std::move(clip), 1.0f, true); }
    Audio* PlayMusic(std::shared_ptr<engine::AudioClip> clip, float volume) {
        return PlayMusic(std::move(clip), volume, true);
    }
    Audio* PlayMusic(std::shared_ptr<engine::AudioClip> clip, bool loop) {
        return PlayMusic(std::move(clip), 1.0f, loop);
    }
    // A persistent player leaves the ring until it is disposed of.
    Audio* PlaySound(std::shared_ptr<engine::AudioClip> clip, float volume, bool loop, bool persist);
    Audio* PlaySound(std::shared_ptr<engine::AudioClip> clip) { return PlaySound(std::move(clip), 1.0f, false, false); }
    Audio* PlaySound(std::shared_ptr<engine::AudioClip> clip, float volume) {
        return PlaySound(std::move(clip), volume, false, false);
    }
    Audio* PlaySound(std::shared_ptr<engine::AudioClip> clip, bool isLoop) {
        return PlaySound(std::move(clip), 1.0f, isLoop, false);
    }
    // A named sound of the table; an unknown key is logged and plays nothing.
    void PlaySound(const std::string& key);

    void StopAll();
    void PauseAll();
    void ResumeAll();
    void StopAllMusic();
    void PauseAllMusic();
    void ResumeAllMusic();
    void StopAllSound();
    void PauseAllSound();
    void ResumeAllSound();
    void UnpauseAllSound() { ResumeAllSound(); }

    // Ducks the music while someone speaks; no effect while the music volume is 0.
    void LowMusicVolume();
    void NormalMusicVolume();

    void UpdateVolumeAll();
    void UpdateVolumeAllMusic();
    void UpdateVolumeAllSound();

    // Takes a persistent player off its list and destroys its object.
    void RemovePersist(Audio* player);

    std::shared_ptr<SFXData> sFXData;  // set in the scene
    float gameMusicVolum = 1.0f;
    std::vector<engine::Ref<Audio>> musicList;
    std::vector<engine::Ref<Audio>> soundList;  // front: least recently started
    std::vector<engine::Ref<Audio>> soundPersistList;
    bool initialized = false;
    engine::Ref<engine::AudioListener> myAudioListener;
    SFXData::SoundMap soundDict;
    bool debugSound = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static constexpr int kRingSize = 10;

    void Init();
    void OnSceneLoaded();
    // The front player of the list (a new child named `name` when it is
    // empty), set up, started and appended to `into`.
    Audio* Play(std::vector<engine::Ref<Audio>>& from, const char* name, SoundType type,
                std::shared_ptr<engine::AudioClip> clip, float volume, bool loop, bool persist,
                std::vector<engine::Ref<Audio>>& into);
    Audio* NewPlayer(const char* name);
    void StoreVolume(const char* key, float value);

    static inline engine::Ref<SoundManager> s_Instance;

    float _globalVolum = 1.0f;
    float _musicVolum = 1.0f;
    float _soundVolum = 1.0f;
    engine::ListenerId sceneLoadedListener_ = 0;
};
