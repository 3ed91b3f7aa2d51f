#pragma once
#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/ParticleSystem.h"

#include <memory>

// What the playroom's physics games switch on their scene objects: an object shown or hidden, an
// effect or a sound played, each only when the scene set it.
namespace SceneSwitches {

inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

inline bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

inline void PlayFx(const engine::Ref<engine::ParticleSystem>& fx) {
    if (fx) fx->Play();
}

inline void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    if (SoundManager* sound = SoundManager::Instance(); sound && clip) sound->PlaySound(clip);
}

} // namespace SceneSwitches
