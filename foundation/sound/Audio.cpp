/*
 * Ties one audio source to the sound manager's volumes. SetUp must run first, since it binds the
 * source that the playback calls forward to, and UpdateVolume mixes the player's own factor with
 * the manager's volumes.
 */
#include "foundation/sound/Audio.h"

#include "engine/core/GameObject.h"

#include <utility>

void Audio::SetUp(SoundManager::SoundType type, std::shared_ptr<engine::AudioClip> newClip, float newVolume,
                  bool newLoop, bool newPersist) {
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
    audioSource = source;
    audioType = type;
    clip = std::move(newClip);
    volume = newVolume;
    loop = newLoop;
    persist = newPersist;
    source->clip(clip);
    // Comes after the fields are stored, because UpdateVolume reads the source, type and volume
    // from them.
    UpdateVolume();
    source->loop(loop);
    if (persist) gameObject()->name(gameObject()->name() + "persist");
}

void Audio::Play() {
    if (audioSource) audioSource->Play();
}

void Audio::Stop() {
    if (audioSource) audioSource->Stop();
}

void Audio::Pause() {
    if (audioSource) audioSource->Pause();
}

void Audio::UnPause() {
    if (audioSource) audioSource->UnPause();
}

void Audio::UpdateVolume() {
    const SoundManager* manager = SoundManager::Instance();
    if (!audioSource || !manager) return;
    if (audioType == SoundManager::SoundType::sound) {
        audioSource->volume(volume * manager->soundVolum() * manager->GlobalVolum());
        return;
    }
    // With factors 1, 0.8, 0.5 and a ducking of 0.35 the source gets 0.14.
    const float value = volume * manager->musicVolum() * manager->GlobalVolum() * manager->GameMusicVolum();
    audioSource->volume(value);
    isCheangVolum = true;
    cheangVolum = value;
}

void Audio::Dispose() {
    // A player that is not persistent is only stopped and stays in its list for reuse.
    Stop();
    if (persist) SoundManager::Current().RemovePersist(this);
}

void Audio::Update() {
    if (!isCheangVolum) return;
    isCheangVolum = false;
    if (audioSource) audioSource->volume(cheangVolum);
}
