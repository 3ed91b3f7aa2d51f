#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// An animated bar: how many words of a list have been reached, or a single
// fraction. Only the latest target is animated.
class DictProgressBar : public engine::MonoBehaviour {
public:
    static constexpr float kRate = 3.0f;          // the animation's t grows by this times the frame time
    static constexpr float kFractionDelay = 2.0f; // seconds before a fraction starts to fill

    engine::Ref<engine::Image> fillImage; // the bar, set in the template

    // Back to 0 of wordCount words.
    void InitBar(int wordCount);
    // One word further, never beyond the count.
    void UpdateBar();
    // Empties the bar, then after 2 s fills it to the fraction.
    void InitPercentBar(float fraction);

    float Value() const { return fillImage ? fillImage->fillAmount() : value_; }
    int Current() const { return current; }
    bool IsAnimating() const { return currentCoroutine && !currentCoroutine.isDone(); }

private:
    void Refresh();
    void Animate(float delay, float from, float to);
    engine::IEnumerator MoveTo(float delay, float from, float to);
    void SetValue(float value);

    float wordMax = 0.0f;
    int current = 0;
    float value_ = 0.0f; // the value when no bar picture is set
    engine::Coroutine currentCoroutine;
};
