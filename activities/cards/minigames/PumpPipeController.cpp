/*
 * Keeps the gauge's level in fillAmount and shows it on the slider or image that Awake finds on
 * the target. The setter and the animation event both end in UpdateGraphic, so the display follows
 * each change. Writing fillAmount directly leaves the old picture standing.
 */
#include "activities/cards/minigames/PumpPipeController.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

PumpPipeController::PumpPipeController() {
    RegisterAnimationEvent("FillingPump", [this] { FillingPump(); });
}

void PumpPipeController::Awake() {
    if (!target) {
        engine::Debug::LogError("Select Target");
        return;
    }
    slider = target->GetComponent<engine::Slider>();
    // The gauge only shows: taps go through it to the pump.
    if (slider)
        for (engine::Image* image : target->GetComponentsInChildren<engine::Image>(true)) image->raycastTarget(false);
    img = target->GetComponent<engine::Image>();
    if (!slider && !img) engine::Debug::LogError("Select Target");
}

void PumpPipeController::FillAmount(float value) {
    fillAmount = value;
    UpdateGraphic();
}

void PumpPipeController::UpdateGraphic() {
    if (slider) slider->value(fillAmount);
    if (img) img->fillAmount(fillAmount);
}

void PumpPipeController::FillingPump() {
    // A stroke at 0.98 gives 1.03; the game controller therefore tests for at least 1, not for
    // equality.
    fillAmount += PumpRate;
    UpdateGraphic();
    QuorSafetyAction::SafeInvoke(OnPumpingPipe);
}
