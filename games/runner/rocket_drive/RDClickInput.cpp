/*
 * Translates the joystick into a target for the rocket controller. Update places the marker and
 * passes it on each frame, while the pointer events start the engine and drop the target on
 * release. Without a joystick or controller Update does nothing.
 */
#include "games/runner/rocket_drive/RDClickInput.h"
#include "games/runner/rocket_drive/RDGameManager.h"
#include "games/runner/rocket_drive/RDProgressBar.h"
#include "games/runner/rocket_drive/RDRocketController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/FixedJoystick.h"

#include <cmath>

void RDClickInput::ClearTarget() {
    cursorPosition.reset();
    if (rdRocketController) rdRocketController->SetTargetPosition(nullptr);
}

void RDClickInput::Update() {
    if (!joystick || !rdRocketController) return;
    const float horizontal = joystick->Horizontal();
    const float vertical = joystick->Vertical();
    // Both axes must rest within the zone to stop the vehicle: a push of (0.05, 0.5) still drives.
    if (std::abs(horizontal) <= kDeadZone && std::abs(vertical) <= kDeadZone) {
        isClick = false;
        if (rdRocketController) rdRocketController->SetTargetPosition(nullptr);
        return;
    }
    isClick = true;
    if (RDGameManager::Instance()->onHit) {
        ClearTarget();
    } else if (mousePositionTransform) {
        engine::Transform* vehicle = rdRocketController->transform();
        // With the vehicle turned 90 degrees about z, a push of (1, 0) puts the marker one unit
        // above it.
        const engine::Vector3 at =
            vehicle->position() + vehicle->rotation() * engine::Vector3{horizontal, vertical, 0.0f};
        cursorPosition = at;
        mousePositionTransform->position(at);
        mousePositionTransform->rotation(vehicle->rotation());
        rdRocketController->SetTargetPosition(mousePositionTransform.get());
    }
    // The target is cleared before the object goes inactive, so the vehicle keeps no marker to
    // chase; checkMax lets this happen once.
    if (RDProgressBar::Instance()->checkMax && !checkMax) {
        ClearTarget();
        checkMax = true;
        gameObject()->SetActive(false);
    }
}

void RDClickInput::OnPointerDown(engine::PointerEventData&) {
    if (rdRocketController && !rdRocketController->IsStartEngine()) rdRocketController->IsStartEngine(true);
    isClick = true;
}

void RDClickInput::OnPointerUp(engine::PointerEventData&) {
    isClick = false;
    ClearTarget();
}
