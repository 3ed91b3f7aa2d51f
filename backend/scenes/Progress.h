#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace LoadingScreen {

// The loading screen's progress bar: a filled image, a slider, or both,
// taken from its own object when it is created.
class Progress : public engine::MonoBehaviour {
public:
    // Sets the image's fill amount and the slider's value, each when present.
    void FillAmount(float value);

    engine::Ref<engine::Image> img;
    engine::Ref<engine::Slider> slider;

protected:
    void Awake() override;
};

} // namespace LoadingScreen
