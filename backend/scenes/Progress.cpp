/*
 * Finds the bar's Image and Slider in Awake, makes the image a Filled one, and passes fill values
 * to whichever exists.
 */
#include "backend/scenes/Progress.h"

namespace LoadingScreen {

void Progress::Awake() {
    img = GetComponent<engine::Image>();
    slider = GetComponent<engine::Slider>();
    if (img) img->type(engine::Image::Type::Filled);
}

void Progress::FillAmount(float value) {
    if (img) img->fillAmount(value);
    if (slider) slider->value(value);
}

} // namespace LoadingScreen
