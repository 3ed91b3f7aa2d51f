/*
 * Moves the bar towards a target with one coroutine at a time. Word steps go through Refresh,
 * which turns the count into a fraction, while InitPercentBar gives its fraction to Animate
 * directly.
 */
#include "dictionary/DictProgressBar.h"

#include "engine/core/Time.h"

#include <algorithm>

void DictProgressBar::InitBar(int wordCount) {
    wordMax = static_cast<float>(wordCount);
    SetValue(0.0f);
    current = 0;
    Refresh();
}

void DictProgressBar::UpdateBar() {
    if (static_cast<float>(current) >= wordMax) return;
    ++current;
    Refresh();
}

void DictProgressBar::InitPercentBar(float fraction) {
    wordMax = fraction;
    SetValue(0.0f);
    current = 0;
    Animate(kFractionDelay, 0.0f, fraction);
}

void DictProgressBar::Refresh() {
    // Three of four words give 0.75; a count of zero gives 0 and avoids the division.
    const float target = wordMax > 0.0f ? static_cast<float>(current) / wordMax : 0.0f;
    if (target == Value()) return;
    // Starting from the value now shown lets an interrupted move carry on without a jump.
    Animate(0.0f, Value(), target);
}

void DictProgressBar::Animate(float delay, float from, float to) {
    if (currentCoroutine) StopCoroutine(currentCoroutine);
    currentCoroutine = StartCoroutine(MoveTo(delay, from, to));
}

// At a rate of 3, t goes from 0 to 1 in about a third of a second. The clamp to 1 makes the last
// step land on the target.
engine::IEnumerator DictProgressBar::MoveTo(float delay, float from, float to) {
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    for (float t = 0.0f; t < 1.0f;) {
        t = std::min(1.0f, t + kRate * engine::Time::deltaTime());
        SetValue(from + (to - from) * t);
        if (t < 1.0f) co_yield nullptr;
    }
}

void DictProgressBar::SetValue(float value) {
    value_ = value;
    if (fillImage) fillImage->fillAmount(value);
}
