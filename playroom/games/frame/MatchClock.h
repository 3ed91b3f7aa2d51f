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

// The match clock of the jewel-skill games (soccer, basketball): a count-down to the start, then
// the match's seconds on the clock's face until they run out; the end and its rewards are each
// game's. Until the count-down starts the clock is in its time-up state, so no goal counts.
class MatchClock : public engine::MonoBehaviour {
public:
    static constexpr float kAfterTimeUp = 2.0f;

    // Set in the scene.
    std::int32_t Duration = 60;
    std::int32_t countdownTime = 3;
    std::vector<std::shared_ptr<engine::Sprite>> countdownImgNumber, countdownImgNumberChinese;
    std::shared_ptr<engine::Sprite> countdownImgstart;
    engine::Ref<engine::Image> countdownwDisplayStart, countDownDisplayNumber, uiFill;
    std::shared_ptr<engine::AudioClip> countDown;
    engine::Ref<engine::Text> uiText, goalCountText, totalCoinText;
    engine::Ref<engine::GameObject> timeupPanel, panelCompareReward, alpha;
    engine::Ref<engine::Animator> textTimeup;
    engine::Ref<ResultParticleManage> resultParticleManage;

    // Set in code.
    std::int32_t remainingDuration = 0;
    bool Pause = false; // holds the clock; nothing in the games sets it
    bool isStart = false;
    bool isTimeup = true;

    bool StartGame() const { return isStart; }
    void StartGame(bool value) { isStart = value; }
    bool TimeUp() const { return isTimeup; }

    // The count-down, then shooting allowed, the goals back to 0 and `Second` seconds on the clock.
    void Being(std::int32_t Second);
    engine::IEnumerator CountdownToStart(std::function<void()> callback);
    engine::IEnumerator UpdateTimer();
    virtual void OnEnd() = 0;

protected:
    // The end panel's goal count running down from `goals` to 0, a second after it shows.
    engine::IEnumerator CountGoalsDown(std::int32_t goals);

    // The start sign of the Chinese presentation.
    virtual engine::GameObject* StartSignChinese() const = 0;
    // When the start sign shows.
    virtual void Started() = 0;
    virtual void ResetGoals() = 0;
};
