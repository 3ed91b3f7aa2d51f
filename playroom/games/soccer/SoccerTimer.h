#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ResultParticleManage;
namespace engine {
class AudioClip;
class Animator;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace SoccerGame {

class Goal;
class PlayerManager;
class SoccerGameManager;

// The match clock: a count-down to the start, then the match's seconds; at time-up the goals are
// counted, half of them paid as coins, and the game returns to the playroom. Until the count-down
// starts the clock is in its time-up state, so no goal counts.
class Timer : public engine::MonoBehaviour {
public:
    static constexpr float kAfterTimeUp = 2.0f;

    // Set in the scene.
    engine::Ref<SoccerGameManager> manager;
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<ResultParticleManage> resultParticleManage;
    engine::Ref<engine::GameObject> panelCompareReward, timeupPanel, alpha;
    engine::Ref<Goal> goal;
    engine::Ref<engine::Animator> textTimeup;
    engine::Ref<engine::Text> goalCountText, totalCoinText, uiText;
    engine::Ref<engine::Image> countDownDisplayNumber, countdownwDisplayStart, uiFill;
    std::vector<std::shared_ptr<engine::Sprite>> countdownImgNumber, countdownImgNumberChinese;
    std::shared_ptr<engine::Sprite> countdownImgstart;
    engine::Ref<engine::GameObject> countdownStartWexa;
    std::shared_ptr<engine::AudioClip> countDown;
    std::int32_t countdownTime = 3;
    std::int32_t Duration = 60;

    // Set in code.
    bool isTimeup = true;
    bool isStart = false;
    std::int32_t remainingDuration = 0;
    bool Pause = false;

    bool TimeUp() const { return isTimeup; }
    bool StartGame() const { return isStart; }
    void StartGame(bool value) { isStart = value; }

    void Being(std::int32_t Second);
    void TimeStart() { Being(Duration); }
    engine::IEnumerator CountdownToStart(std::function<void()> callback);
    engine::IEnumerator UpdateTimer();
    engine::IEnumerator CountDown();
    void OnEnd();

protected:
    void Start() override;

private:
    void Rewards();
};

} // namespace SoccerGame
