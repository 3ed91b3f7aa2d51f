/*
 * Fits a slider's range to the correct count once, then compares the player's coin count each
 * frame with the last one taken and moves the slider when they differ.
 */
#include "games/runner/runner/ProgressBarV1.h"
#include "games/runner/runner/GameManagerV1.h"
#include "games/runner/runner/PlayerManagerV1.h"

#include "engine/ui/Slider.h"

namespace RunningGameV1 {

void ProgressBarV1::Start() {
    if (progressBar) {
        progressBar->minValue(static_cast<float>(minProgress));
        if (manager) progressBar->maxValue(static_cast<float>(manager->GetCorrectCount()));
        progressBar->value(0.0f);
    }
    // The count at start is taken as already seen, so the bar stays at 0 until the first change.
    if (playerManager) currentPregress = playerManager->GetCoinCount();
}

void ProgressBarV1::Update() {
    if (playerManager && playerManager->GetCoinCount() != currentPregress) IncreasePoint(playerManager->GetCoinCount());
}

void ProgressBarV1::IncreasePoint(int count) {
    currentPregress = count;
    if (progressBar) progressBar->value(static_cast<float>(count));
}

} // namespace RunningGameV1
