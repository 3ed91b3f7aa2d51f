#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>

// A score gauge: a filled image that animates to the score and takes the
// score's colour, with the score as a whole percentage beside it.
class DicScorePercent : public engine::MonoBehaviour {
public:
    static constexpr float kFillSeconds = 0.5f;

    engine::Ref<engine::Image> fillImage;  // set in the template
    engine::Ref<engine::Text> percentText; // set in the template; may be absent

    // Colours the gauge for the score and fills it to value / 100.
    void PercentValue(float value);
    // The same, calling back once the fill has arrived.
    void AddPercent(int value, std::function<void()> callback);
    // The fill the gauge is moving to (or has reached), 0 to 1.
    float Target() const { return target_; }

private:
    void FillTo(float value, std::function<void()> callback);

    float target_ = 0.0f;
};
