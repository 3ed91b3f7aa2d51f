#pragma once
#include "playroom/room/flat/ItemController.h"

#include "engine/core/Coroutine.h"

namespace engine {
class ParticleSystem;
}

namespace PlayRoom {

// A toy that blows confetti a quarter of a second after it starts playing, and stops it when it
// stops.
class PlayRoomItemFireWorks : public ItemController {
public:
    static constexpr float kConfettiDelay = 0.25f;

    engine::Ref<engine::ParticleSystem> m_ConfettiBlastRainbow; // set in the scene
    bool isEffectPlayed = false;

    bool isPlaying() const { return isCurentState(PlayRoomItemAnimationName::animation); }

protected:
    void Update() override;

private:
    engine::IEnumerator PlayConfetti();
};

} // namespace PlayRoom
