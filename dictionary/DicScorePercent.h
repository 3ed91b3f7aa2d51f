#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

// A score gauge: a filled image that takes the score's colour and fills to
// the score in one second, with the percentage beside it.
class DicScorePercent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> fillImage;  // set in the template
    engine::Ref<engine::Text> percentText; // set in the template; may be absent
    bool isDemoThis = false;               // shows percentValue when it starts
    float percentValue = 0.0f;             // the fill it moves to, 0 to 1

    // Starts a fill to value / 100 in the value's colour.
    void PercentValue(float value);
    // The fill the gauge is moving to (or has reached), 0 to 1.
    float PercentValue() const { return percentValue; }
    // A callback given replaces the one run when a fill arrives; then fills to value.
    void AddPercent(float value, std::function<void()> callback);
    // An empty gauge showing "0%".
    void ResetValue();

    float Target() const { return percentValue; }
    float Fill() const { return fill_; }
    const std::string& HexColor() const { return hex_color; }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Show();

    bool countdown = false;
    float fill_ = 0.0f;
    std::string hex_color;
    std::function<void()> callbackEnd;
};
