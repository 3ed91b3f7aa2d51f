#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

#include <string>

// A slider whose handle and icon change colour with its value, from the
// *Min colour at 0 to the *Max colour at 1 and above. The colours are
// hexadecimal RGB texts.
class SliderAnimation : public engine::Slider {
public:
    engine::Ref<engine::Graphic> handle;
    engine::Ref<engine::Graphic> icon;
    std::string colorMin = "EBB62F";
    std::string colorMax = "00BAB3";
    std::string iconMin = "966823";
    std::string iconmax = "007571";

protected:
    // The raw value, not its share of the slider's range, sets the mix.
    void Set(float input, bool sendCallback) override;
};
