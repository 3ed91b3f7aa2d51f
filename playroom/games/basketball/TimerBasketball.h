#pragma once
#include "playroom/games/frame/MatchClock.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>

namespace engine {
class AudioClip;
class GameObject;
} // namespace engine

namespace Basketball {

class Goal;
class PlayerManager;

// The playing clock: at time-up every point is paid as a coin and the game goes back to the
// playroom.
class TimerBasketball : public MatchClock {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> countdownImgstartChinese;
    std::shared_ptr<engine::AudioClip> startSFX;
    engine::Ref<Goal> goal;
    engine::Ref<PlayerManager> playerManager;

    void TimeStart();
    void OnEnd() override;

protected:
    engine::GameObject* StartSignChinese() const override { return countdownImgstartChinese.get(); }
    void Started() override;
    void ResetGoals() override;

private:
    void Rewards();
};

} // namespace Basketball
