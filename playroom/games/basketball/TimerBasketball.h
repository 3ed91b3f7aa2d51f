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
class Animator;
class AudioClip;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Basketball {

class Goal;
class PlayerManager;

// The playing clock: a count-down to the start, then the playing seconds; at time-up every point
// is paid as a coin and the game goes back to the playroom. Until the count-down starts the clock
// is in its time-up state.
class TimerBasketball : public engine::MonoBehaviour {
public:
    static constexpr float kAfterTimeUp = 2.0f;

    // Set in the scene.
    std::int32_t Duration = 60;
    std::int32_t countdownTime = 3;
    std::vector<std::shared_ptr<engine::Sprite>> countdownImgNumber, countdownImgNumberChinese;
    std::shared_ptr<engine::Sprite> countdownImgstart;
    engine::Ref<engine::Image> countdownwDisplayStart, countDownDisplayNumber, uiFill;
    engine::Ref<engine::GameObject> countdownImgstartChinese;
    std::shared_ptr<engine::AudioClip> countDown, startSFX;
    engine::Ref<engine::Text> uiText, goalCountText, totalCoinText;
    engine::Ref<engine::GameObject> timeupPanel, panelCompareReward, alpha;
    engine::Ref<engine::Animator> textTimeup;
    engine::Ref<Goal> goal;
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<ResultParticleManage> resultParticleManage;

    // Set in code.
    std::int32_t remainingDuration = 0;
    bool Pause = false;
    bool isStart = false;
    bool isTimeup = true;

    bool StartGame() const { return isStart; }
    void StartGame(bool value) { isStart = value; }
    bool TimeUp() const { return isTimeup; }

    void TimeStart();
    void Being(std::int32_t Second);
    void OnEnd();

private:
    engine::IEnumerator CountdownToStart(std::function<void()> callback);
    engine::IEnumerator UpdateTimer();
    engine::IEnumerator CountGoalsDown(std::int32_t goals);
    void Rewards();
};

} // namespace Basketball
