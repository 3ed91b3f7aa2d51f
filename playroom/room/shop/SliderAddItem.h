#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace PlayRoom {

// An amount counter: a slider with minus and plus buttons and a "value/limit" text.
class SliderAddItem : public engine::MonoBehaviour {
public:
    // Set on the template.
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> minusButton;
    engine::Ref<engine::Button> plusButton;
    engine::Ref<engine::Text> textCount;

    void SetMaxValue(float max);
    void ResetSliderValue();
    float GetSliderValue() const;
    void GetSliderValue(float value);

protected:
    void Start() override;

private:
    void ShowCount();
};

} // namespace PlayRoom
