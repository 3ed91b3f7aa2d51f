#pragma once
#include "foundation/sound/SoundManager.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AudioSource.h"

#include <memory>

// One player of the sound manager, beside the audio source it drives.
class Audio : public engine::MonoBehaviour {
public:
    // Takes (or adds) the audio source, stores the values, puts the clip in,
    // applies the volume and the loop; a persistent player gets "persist"
    // appended to its object's name.
    void SetUp(SoundManager::SoundType type, std::shared_ptr<engine::AudioClip> newClip, float newVolume,
               bool newLoop, bool newPersist);
    // Each does nothing without an audio source.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Source volume: the clip's factor times the manager's volumes (and, for
    // music, its ducking factor). A music volume is applied once more on the
    // player's next frame.
    void UpdateVolume();
    engine::AudioSource* GetAudioSource() const { return audioSource.get(); }
    // Stops; a persistent player is then removed and destroyed.
    void Dispose();

    SoundManager::SoundType audioType = SoundManager::SoundType::sound;
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool persist = false;
    engine::Ref<engine::AudioSource> audioSource;
    bool isCheangVolum = false;
    float cheangVolum = 0.0f;

protected:
    void Update() override;
};
