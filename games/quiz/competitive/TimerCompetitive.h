#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Animator;
class AudioClip;
class GameObject;
class Slider;
class Text;
} // namespace engine

namespace QuizGameCompetitive2 {

class UIManager;

// The race clock: a bar of the time left, shown as minutes and seconds, that loses a frame's
// worth every second frame while it runs. At 0 the time is up: the whistle, the time-up panel,
// and 2 s later the result table.
class TimerCompetitive : public engine::MonoBehaviour {
public:
    static constexpr const char* kTimeUpState = "TextDown";

    // Set on the panel.
    engine::Ref<engine::Slider> progressBar;
    std::int32_t maxTime = 90;
    float speedReduce = 2.0f;
    engine::Ref<engine::Text> uiText;
    engine::Ref<engine::GameObject> timeupPanel;
    engine::Ref<engine::Animator> textTimeup;
    std::shared_ptr<engine::AudioClip> whistleSFX;
    engine::Ref<UIManager> quizUI;

    bool isTimeup = false;
    bool isTimerPaused = false;
    std::int32_t currentValue = 0;

    bool TimeUp() const { return isTimeup; }
    // Starts the clock.
    void DecreaseProgressBar();
    void StartCountDown() { DecreaseProgressBar(); }
    void PauseTimer() { isTimerPaused = true; }
    void ResumeTimer() { isTimerPaused = false; }
    void Bonus(float time);
    void OnEnd();

    // Seconds as "mm:ss".
    static std::string Format(std::int32_t seconds);

protected:
    void Start() override;

private:
    engine::IEnumerator Clock();
};

} // namespace QuizGameCompetitive2
