/*
 * Drains the stamina slider in game time and turns its level into a colour, a mood picture and, at
 * zero, the end of the run. StartCountDown switches the drain on if the run has started; Update
 * then lowers the slider and calls Refresh, which reports an empty bar through Empty.
 */
#include "games/runner/runner/ProgressBar.h"
#include "games/runner/runner/GameManager.h"

#include "engine/core/Time.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace RunningGame {
namespace {

constexpr const char* kShakeState = "Shake";

} // namespace

void ProgressBar::Start() {
    currentValue = maxTime;
    if (!progressBar) return;
    progressBar->maxValue(maxTime);
    progressBar->value(maxTime);
}

float ProgressBar::Value() const { return progressBar ? progressBar->value() : 0.0f; }

void ProgressBar::StartCountDown() { draining_ = manager && manager->gameStart; }

void ProgressBar::Update() {
    if (!draining_) return;
    // currentValue does not follow the slider: it stays at maxTime until Empty sets it to zero,
    // which keeps the drain off.
    if (!manager || !manager->gameStart || currentValue <= 0.0f) {
        draining_ = false;
        return;
    }
    if (progressBar) progressBar->value(Value() - engine::Time::deltaTime() * speedReduce);
    Refresh();
}

void ProgressBar::Refresh() {
    const float value = Value();
    // The share of what is left, so that 30 of 100 is 30 % exactly.
    const float share = maxTime > 0.0f ? value / maxTime : 0.0f;
    auto show = [this](engine::Color colour, std::size_t mood) {
        if (fill) fill->color(colour);
        if (feelImage && mood < sprites.size()) feelImage->sprite(sprites[mood]);
    };
    // The limits belong to the upper band: 30 of 100 is yellow, 29 is red, and 50 is green.
    if (share < kLowShare) {
        show(kRed, 2);
        if (value <= 0.0f) Empty();
    } else if (share < kMiddleShare) {
        show(kYellow, 1);
    } else {
        show(kGreen, 0);
    }
}

void ProgressBar::Empty() {
    currentValue = 0.0f;
    if (feelImage && sprites.size() > 3) feelImage->sprite(sprites[3]);
    draining_ = false;
    if (manager) manager->StaminaRanOut();
}

void ProgressBar::IncreaseStamina(float value) {
    // Only the slider changes here; colour and mood follow at the next Refresh.
    if (progressBar) progressBar->value(Value() + value);
}

void ProgressBar::DecreaseStamina(float value) {
    if (progressBar) progressBar->value(Value() - value);
}

void ProgressBar::Shake() {
    if (animator) animator->Play(kShakeState);
}

} // namespace RunningGame
