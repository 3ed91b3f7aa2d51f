/*
 * Displays the race's score, stage, player positions and clock, and decides where the pause menu's
 * exit leads. Show must come first, as it sets the slider's steps and the time limit that
 * FixedUpdate reads whenever it redraws the clock.
 */
#include "games/quiz/word_walk/ProgressBar.h"
#include "games/quiz/word_walk/RaceClock.h"
#include "games/quiz/word_walk/SliderStep.h"
#include "games/quiz/word_walk/WordWalkManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/GameObject.h"

namespace WordWalk {

void ProgressBar::Show(std::int32_t questionCount, std::int32_t minutes) {
    gameObject()->SetActive(true);
    if (scoreText) scoreText->text("0");
    maxTime = static_cast<float>(minutes) * 60.0f;
    if (sliderStep) sliderStep->SetStep(questionCount);
    if (auto* back = UniversalBack::Instance()) back->HideButton();
    // Leaving a lesson race goes home; leaving free play starts the word walk over, at the picker.
    const SceneName exitTo =
        manager && !manager->IsLearningPath ? SceneName::WordWalkAbout3D : SceneName::newLearningPath;
    // The scene is chosen now and captured by value, so the callback does not need this bar to
    // exist later.
    if (auto* pause = UniversalPause::Instance())
        pause->SetEvent(
            [exitTo] {
                if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(exitTo);
            },
            nullptr, nullptr);
}

void ProgressBar::Hide() { gameObject()->SetActive(false); }

void ProgressBar::DisplayScore(std::int32_t stage, std::int32_t score) {
    if (sliderStep) sliderStep->Value(stage);
    if (scoreText) scoreText->text(std::to_string(score));
}

void ProgressBar::UserProgress(const std::vector<std::int32_t>& counts) {
    if (sliderStep) sliderStep->SendUserIndex(counts);
}

void ProgressBar::FixedUpdate() {
    if (!manager || !timeText) return;
    const std::int64_t elapsed = manager->GetTime();
    // Widened to 64 bits before multiplying: at 100 ns per tick, 300 s makes 3,000,000,000 ticks,
    // too many for a signed 32-bit integer.
    const auto limit = static_cast<std::int64_t>(maxTime) * WordWalkManager::kTicksPerSecond;
    // A limit above kUntimedSeconds counts up from zero; others count down, so a timed 300 s race
    // shows 200 s left after 100 s.
    timeText->text(ClockText(maxTime > kUntimedSeconds ? elapsed : limit - elapsed));
}

} // namespace WordWalk
