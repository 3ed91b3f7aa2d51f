/*
 * Switches the bonus panel between its start and end parts and turns the effect picture while the
 * panel is up.
 */
#include "activities/cards/whackamole/WhackAMoleBonusPanelController.h"
#include "activities/cards/whackamole/WhackAMoleState.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace WhackAMole {

namespace {

constexpr float kEffectDegreesPerFrame = 1.25f;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

void WhackAMoleBonusPanelController::Show(BonusPanelType type) {
    // Hiding first clears the part of an earlier call, so start and end are not active together.
    // It also resets isShow, which is why the flag is set last.
    Hide();
    SetActive(root, true);
    if (type == BonusPanelType::end) {
        SetActive(end_part, true);
        if (bonus_end_Text && game) bonus_end_Text->text(std::to_string(game->current_gem_collect));
    } else {
        SetActive(start_part, true);
    }
    isShow = true;
}

void WhackAMoleBonusPanelController::Hide() {
    isShow = false;
    SetActive(start_part, false);
    SetActive(end_part, false);
    SetActive(root, false);
}

void WhackAMoleBonusPanelController::Update() {
    // The step is per frame, not per second: 60 frames a second give 75 degrees a second.
    if (isShow && effect_Image) effect_Image->Rotate(0.0f, 0.0f, -kEffectDegreesPerFrame);
}

} // namespace WhackAMole
