#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

#include <memory>

namespace engine {
class ParticleSystem;
}

// Each time its object is enabled: plays a sound at half volume, then a
// particle burst 0.3 s of game time later.
class PlayFxOnEnable : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::ParticleSystem> fx;
    std::shared_ptr<engine::AudioClip> sfx;

protected:
    void OnEnable() override;

private:
    engine::IEnumerator Burst();
};
