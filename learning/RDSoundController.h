#pragma once
#include "foundation/core/Singleton.h"
#include "foundation/sound/SFXData.h"

#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

#include <memory>
#include <string>

class Audio;

// The sound player of the mini-game scenes: named effects from the scene's
// table, played through the sound manager, and one engine sound (a vehicle's
// or a character's) that the game starts and pauses.
class RDSoundController : public Singleton<RDSoundController> {
public:
    // A name the table does not hold plays nothing.
    void PlaySound(const std::string& soundName);
    void PlaySound(const std::string& soundName, bool loop);
    // The sound manager clamps the volume to 0..1.
    void PlaySound(const std::string& soundName, float volume);
    // Stops every effect sound, persistent ones and the engine sound included;
    // they cannot be resumed.
    void PauseSound();
    // The clip's length in seconds; 0 for a name the table does not hold.
    float GetTimeAudio(const std::string& soundName);

    // Starts the clip looped at volume 0.5 on a persistent player and pauses
    // it at once. A later call drops the previous player without stopping it.
    void SetCharacterEngine(std::shared_ptr<engine::AudioClip> audioClip);
    // Both act on the player of the last SetCharacterEngine.
    void EnginePlay();
    void EnginePause();

    std::shared_ptr<SFXData> soundData;  // set in the scene
    engine::Ref<Audio> audioSource;

private:
    std::shared_ptr<engine::AudioClip> Clip(const std::string& soundName);
    void Play(const std::string& soundName, float volume, bool loop);
};
