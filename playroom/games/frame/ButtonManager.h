#pragma once
#include "engine/core/MonoBehaviour.h"

namespace engine {
class Text;
} // namespace engine

// On a jewel-skill button's image: greys the button while its skill cannot be used and counts
// the skill's amount on its label.
class ButtonManager : public engine::MonoBehaviour {
public:
    // The button's own image grey (0.5, 0.5, 0.5, 1).
    void BtnDisable();
    // The button's own image white.
    void BtnEnable();
    // The label's whole number one less, or one more; a label that is no number counts as 0.
    static void AmountDecrease(engine::Text* label);
    static void AmountIncrease(engine::Text* label);
};
