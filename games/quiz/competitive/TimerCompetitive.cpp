/*
 * Runs the countdown on the slider itself: the bar's value is the time left, and currentValue is
 * its whole-number copy for the text. Start fills the bar, DecreaseProgressBar launches the Clock
 * coroutine, and Clock calls OnEnd once the bar is down to 0. UIManager pauses and resumes it
 * through isTimerPaused and is told of the end.
 */
#include "games/quiz/competitive/TimerCompetitive.h"
#include "games/quiz/competitive/UIManager.h"

#include "learning/WaitExtention.h"
#include "speech/tts/TtsManager.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cstdio>

namespace QuizGameCompetitive2 {
namespace {

constexpr float kTimeUpToResult = 2.0f;

} // namespace

// Whole minutes, then the remainder: 90 gives "01:30" and 125 gives "02:05".
std::string TimerCompetitive::Format(std::int32_t seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void TimerCompetitive::Start() {
    currentValue = maxTime;
    if (progressBar) {
        progressBar->maxValue(static_cast<float>(maxTime));
        progressBar->value(static_cast<float>(maxTime));
    }
    if (uiText) uiText->text(Format(currentValue));
}

// Call once a race: a second call starts a second Clock on the same bar, which would then drain
// twice as fast.
void TimerCompetitive::DecreaseProgressBar() { StartCoroutine(Clock()); }

engine::IEnumerator TimerCompetitive::Clock() {
    while (progressBar) {
        if (progressBar->value() <= 0.0f) {
            isTimeup = true;
            OnEnd();
            co_return;
        }
        if (isTimerPaused) {
            co_await engine::NextFrame{};
            continue;
        }
        // The text shows the value before the step.
        if (uiText) uiText->text(Format(currentValue));
        // With speedReduce 2 the skipped frame is made up for: at 60 frames a second, 30 steps of
        // 2/60 take off 1 second.
        progressBar->value(progressBar->value() - engine::Time::deltaTime() * speedReduce);
        currentValue = static_cast<std::int32_t>(progressBar->value());
        // A step every second frame.
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
    }
}

// The bar holds the time, so the added seconds reach currentValue at the clock's next step.
void TimerCompetitive::Bonus(float time) {
    if (progressBar) progressBar->value(progressBar->value() + time);
    if (uiText) uiText->text(Format(currentValue));
}

void TimerCompetitive::OnEnd() {
    engine::Debug::Log("Time up");
    isTimeup = true;
    if (timeupPanel) timeupPanel->SetActive(true);
    if (textTimeup) textTimeup->Play(kTimeUpState);
    if (SoundManager* sounds = SoundManager::Instance(); sounds && whistleSFX) sounds->PlaySound(whistleSFX);
    if (TtsManager* tts = TtsManager::Instance()) tts->Stop();
    if (quizUI) quizUI->OnTimeup();
    WaitExtention::Wait(this, kTimeUpToResult, [this] {
        if (timeupPanel) timeupPanel->SetActive(false);
        if (quizUI) quizUI->ShowResultPanel();
    });
}

} // namespace QuizGameCompetitive2
