/*
 * Plays one computer opponent: Begin draws the first wait, then Update adds up frame time until
 * MaxTime, moves the card's bar through quizUI and draws the next wait, until MaxCount answers are
 * given or the time is up.
 */
#include "games/quiz/competitive/AutoQuestion.h"
#include "games/quiz/competitive/PlayerData.h"
#include "games/quiz/competitive/TimerCompetitive.h"
#include "games/quiz/competitive/UIManager.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace QuizGameCompetitive2 {
namespace {

constexpr int kFirstWait = 10;
constexpr int kFirstWaitEnd = 20;
constexpr int kNextWait = 12;
constexpr int kNextWaitEnd = 22;
constexpr int kShareEnd = 80;

} // namespace

void AutoQuestion::Begin(std::int32_t questions) {
    MaxTime = static_cast<float>(engine::Random::Range(kFirstWait, kFirstWaitEnd));
    MaxCount = questions;
}

void AutoQuestion::Update() {
    if ((time && time->TimeUp()) || currentCount >= MaxCount) return;
    if (currentTime < MaxTime) {
        currentTime += engine::Time::deltaTime();
        return;
    }
    if (card && card->textNo) card->textNo->text(std::to_string(currentCount + 1));
    // The upper end is excluded, so a is 0 to 79 percent: with a Share of 10 and a bar at 12, a
    // draw of 40 asks MoveBar for 4 + 12 = 16.
    const int a = engine::Random::Range(0, kShareEnd);
    if (quizUI && card && card->scoreBar)
        quizUI->MoveBar(*card,
                        static_cast<float>(a) / 100.0f * static_cast<float>(quizUI->Share()) + card->scoreBar->value());
    MaxTime = static_cast<float>(engine::Random::Range(kNextWait, kNextWaitEnd));
    currentTime = 0.0f;
    ++currentCount;
}

} // namespace QuizGameCompetitive2
