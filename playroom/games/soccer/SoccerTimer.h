#pragma once
#include "playroom/games/frame/MatchClock.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
} // namespace engine

namespace SoccerGame {

class Goal;
class PlayerManager;
class SoccerGameManager;

// The soccer match's clock: at time-up the goals are counted, half of them paid as coins, and the
// game returns to the playroom.
class Timer : public MatchClock {
public:
    // Set in the scene.
    engine::Ref<SoccerGameManager> manager;
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<Goal> goal;
    engine::Ref<engine::GameObject> countdownStartWexa;

    void TimeStart() { Being(Duration); }
    engine::IEnumerator CountDown();
    void OnEnd() override;

protected:
    void Start() override;
    engine::GameObject* StartSignChinese() const override { return countdownStartWexa.get(); }
    void Started() override;
    void ResetGoals() override;

private:
    void Rewards();
};

} // namespace SoccerGame
