#pragma once
#include "foundation/sound/SFXData.h"

#include "engine/core/MonoBehaviour.h"

#include <string>

// Plays the scene's named sound effects (its table is scene content).
class SoundControl : public engine::MonoBehaviour {
public:
    // The names the runners play, with their volumes.
    struct Named {
        const char* name;
        float volume;
    };
    static constexpr Named kObstacle{"ObstacleFX", 0.5f};
    static constexpr Named kCharacterGotHit{"CharacterGotHit", 0.5f};
    static constexpr Named kItem{"ItemFX", 0.4f};

    SFXData soundData; // set in the scene

    // The named clip once, as a sound; a name the table lacks is logged and plays nothing.
    void PlaySoundWithVolume(const std::string& soundname, float volume);
    void Play(const Named& sound) { PlaySoundWithVolume(sound.name, sound.volume); }
    // The named clip as music.
    void PlayBGM(const std::string& soundname, float volume, bool loop);

private:
    std::shared_ptr<engine::AudioClip> Clip(const std::string& soundname);
};
