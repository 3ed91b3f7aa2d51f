#pragma once
#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

#include <memory>

// Small steps the quiz's manager and screen share.
namespace Quiz {

// Plays a clip of the scene as a sound; an absent clip plays nothing.
inline void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (SoundManager* sounds = SoundManager::Instance(); sounds && clip) sounds->PlaySound(clip);
}

// Shows or hides a scene object that may be gone.
inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace Quiz
