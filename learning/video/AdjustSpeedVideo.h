#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

// The playback-speed control: a button opens a stepped slider whose steps
// choose 0.5x to 2x; the slider hides coolDown seconds after the last touch.
class AdjustSpeedVideo : public engine::MonoBehaviour {
public:
    // Set on the template.
    engine::Ref<engine::Button> m_btn;
    engine::Ref<engine::Slider> slider;  // whole-number steps 0 to 4
    engine::Ref<engine::Text> m_text;
    float coolDown = 4.0f;
    std::array<float, 5> speeds{0.5f, 1.0f, 1.25f, 1.5f, 2.0f};

    engine::Event<float> onValueChanged;  // the chosen speed
    float countTime = 0.0f;

    // The speed as a label: "0.5x", "1x", "1.25x".
    static std::string SpeedLabel(float speed);
    // A touch on the slider keeps it open.
    void OnSliderClick() { countTime = coolDown; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnStep(float step);
};
