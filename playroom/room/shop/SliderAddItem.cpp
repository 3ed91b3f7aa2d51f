#include "playroom/room/shop/SliderAddItem.h"

#include <charconv>
#include <cmath>
#include <string>

namespace PlayRoom {

void SliderAddItem::Start() {
    if (slider) slider->onValueChanged().AddListener(this, [this](float) { ShowCount(); });
    if (minusButton)
        minusButton->onClick().AddListener(this, [this] {
            // The counter never goes below one by the buttons.
            if (slider && slider->value() > 1.0f) slider->value(slider->value() - 1.0f);
        });
    if (plusButton)
        plusButton->onClick().AddListener(this, [this] {
            if (slider && slider->value() < slider->maxValue()) slider->value(slider->value() + 1.0f);
        });
}

void SliderAddItem::SetMaxValue(float max) {
    if (!slider) return;
    slider->maxValue(max);
    ShowCount();
}

void SliderAddItem::ResetSliderValue() { GetSliderValue(0.0f); }

float SliderAddItem::GetSliderValue() const { return slider ? slider->value() : 0.0f; }

void SliderAddItem::GetSliderValue(float value) {
    if (slider) slider->value(value);
}

void SliderAddItem::ShowCount() {
    if (!slider || !textCount) return;
    // The value as its shortest form (whole on a whole-number slider), the limit always whole.
    char value[32];
    const auto end = std::to_chars(value, value + sizeof value, slider->value()).ptr;
    textCount->text(std::string(value, end) + "/" +
                    std::to_string(static_cast<long long>(std::lround(slider->maxValue()))));
}

} // namespace PlayRoom
