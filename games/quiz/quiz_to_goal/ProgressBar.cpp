/*
 * Moves the slider to the manager's question number: Update notices that the number has changed
 * and starts one delayed Increase, which writes the newest number to the slider.
 */
#include "games/quiz/quiz_to_goal/ProgressBar.h"
#include "games/quiz/quiz_to_goal/Delayed.h"
#include "games/quiz/quiz_to_goal/QTGGameManager.h"

#include "engine/ui/Slider.h"

namespace QuizToGoal {

std::int32_t ProgressBar::Shown() const { return manager ? manager->GetCurrentIndexQuestion() : 0; }

void ProgressBar::Start() {
    currentPregress = Shown();
    if (!progressBar) return;
    progressBar->minValue(static_cast<float>(minProgress));
    progressBar->maxValue(static_cast<float>(manager ? manager->GetMaxQuestion() : 0));
    progressBar->value(0.0f);
}

void ProgressBar::Update() {
    if (firstTime) {
        firstTime = false;
        if (progressBar) progressBar->value(static_cast<float>(currentPregress));
    }
    // While one Increase is pending no second one starts. Increase reads the number afresh, so two
    // changes within the delay give one jump.
    if (currentPregress == Shown() || pending_) return;
    pending_ = true;
    StartCoroutine(Delayed(kFollowDelay, [this] { Increase(); }));
}

void ProgressBar::Increase() {
    pending_ = false;
    currentPregress = Shown();
    if (progressBar) progressBar->value(static_cast<float>(currentPregress));
}

} // namespace QuizToGoal
