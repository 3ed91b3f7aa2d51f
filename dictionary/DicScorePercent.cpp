/*
 * Animates a score from 0 to its target and then runs a stored callback. PercentValue sets the
 * target and colour and raises countdown; Update advances the fill while that flag is up, and Show
 * writes it to the image and text.
 */
#include "dictionary/DicScorePercent.h"
#include "seams/dictionary/DicColorPattern.h"

#include "foundation/utility/ColorExtensions.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Time.h"

#include <cmath>

void DicScorePercent::PercentValue(float value) {
    ResetValue();
    hex_color = DicColorPattern::SetColorText(static_cast<int>(value));
    if (fillImage) fillImage->color(ColorExtensions::HexToColor(hex_color));
    percentValue = value / 100.0f;
    countdown = true;
}

void DicScorePercent::AddPercent(float value, std::function<void()> callback) {
    if (callback) callbackEnd = std::move(callback);
    PercentValue(value);
}

void DicScorePercent::ResetValue() {
    fill_ = 0.0f;
    if (fillImage) fillImage->fillAmount(0.0f);
    if (percentText) percentText->text("0%");
}

void DicScorePercent::Start() {
    // PercentValue divides by 100, so the stored fraction is scaled up first: 0.8 goes in as 80.
    if (isDemoThis) PercentValue(percentValue * 100.0f);
}

void DicScorePercent::OnEnable() { ResetValue(); }

void DicScorePercent::Update() {
    if (!countdown) return;
    // The step is proportional to the target, so any score takes about one second: for 0.8, a
    // frame of 0.02 s adds 0.016, giving 50 frames.
    fill_ += percentValue * engine::Time::deltaTime();
    const bool arrived = fill_ >= percentValue;
    if (arrived) fill_ = percentValue;
    Show();
    if (!arrived) return;
    // Lowered before the callback runs, so a new fill started from the callback is not cancelled.
    countdown = false;
    QuorSafetyAction::SafeInvoke(callbackEnd);
}

void DicScorePercent::Show() {
    if (fillImage) fillImage->fillAmount(fill_);
    if (!percentText) return;
    // Halves round to the even neighbour.
    const int whole = static_cast<int>(std::nearbyint(fill_ * 100.0f));
    percentText->text("<color=" + hex_color + ">" + std::to_string(whole) + "%</color> ");
}
