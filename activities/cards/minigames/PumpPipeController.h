#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/components/AnimationEventReceiver.h"

#include <functional>

namespace engine {
class GameObject;
class Image;
class Slider;
} // namespace engine

// The pump's pipe gauge: a slider or a filled image showing how full it is
// (0 empty, 1 full, not capped). The pump animation fills it a stroke at a
// time through its "FillingPump" event.
class PumpPipeController : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    static constexpr float PumpRate = 0.05f;

    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> img;
    std::function<void()> OnPumpingPipe;
    float fillAmount = 0.0f;

    PumpPipeController();

    float FillAmount() const { return fillAmount; }
    void FillAmount(float value);
    void UpdateGraphic();
    void FillingPump();

protected:
    void Awake() override;
};
