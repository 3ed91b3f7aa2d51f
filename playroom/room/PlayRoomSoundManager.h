#pragma once
#include "foundation/sound/SFXData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/media/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
}

namespace PlayRoom {

// The playroom's background music and effects, on two players of its own beside the app's
// sound player: the music is a track of the remote configuration (downloaded) or one of the
// scene's tracks, the effects are played by key, and the music is ducked while something else
// must be heard and brought back afterwards. One lives in each playroom scene; nothing plays
// before its Init has run.
class PlayRoomSoundManager : public engine::MonoBehaviour {
public:
    // Attempts and seconds an attempt of the configured track's download.
    static constexpr int kMusicTries = 60;
    static constexpr int kMusicTimeOut = 15;
    // Seconds a ducking or a restoring fade takes.
    static constexpr float kFadeSeconds = 0.5f;

    // The stored instance, else the first one in the loaded scenes (then stored); nullptr without one.
    static PlayRoomSoundManager* Instance();

    // The scene's values.
    std::shared_ptr<SFXData> SFX;
    std::vector<std::shared_ptr<engine::AudioClip>> Bgm_Clips;
    std::shared_ptr<engine::AudioClip> Bgm_Garden;
    float multiMusicVolume = 1.0f;

    engine::Ref<engine::AudioSource> sfx_audioSource;
    engine::Ref<engine::AudioSource> bgm_audioSource;
    engine::OrderedMap<std::string, std::shared_ptr<engine::AudioClip>> SFXDict;
    float originalBGMVol = 0.0f;
    bool isInit = false;
    float defaultMusicVolume = 1.0f;

    float GetDefaultMusicVolume() const { return defaultMusicVolume; }

    void Init();
    // An unknown key is logged and plays nothing.
    void PlaySound(const std::string& key, float volume = 1.0f, bool loop = false);
    // A new effect replaces the one playing; no clip stops the effect player.
    void PlaySound(std::shared_ptr<engine::AudioClip> clip, float volume = 1.0f, bool loop = false);
    void StopSound();
    // The volume is scaled by the app's music and global volumes; no clip stops the music.
    void PlayMusic(std::shared_ptr<engine::AudioClip> clip, float volume, bool loop);
    void PlayDefaultBGM();
    void PlayMusicGarden();
    // Fades the music to silence, and back to the volume PlayMusic set; each stops the other.
    void BGMLowerVolume();
    void BGMNormalVolume();

protected:
    void Start() override;

private:
    // The app's music or effect volume times its global volume; full without a sound player.
    static float AppMusicVolume();
    static float AppSoundVolume();
    static bool Running(const engine::Coroutine& routine);

    engine::IEnumerator Fade(float target);
    // Plays the clip on the player (a new child `name` when missing), or stops it for no clip:
    // the player, or nullptr when it stopped.
    engine::AudioSource* Start(engine::Ref<engine::AudioSource>& player, const char* name,
                               std::shared_ptr<engine::AudioClip> clip, float volume, bool loop);

    engine::Coroutine lowering_;
    engine::Coroutine restoring_;
    static inline engine::Ref<PlayRoomSoundManager> s_Instance;
};

} // namespace PlayRoom
