/*
 * Passes on-screen input to RDRocketController as its X and Y input. The buttons only note the
 * pointer's state in onPress; Update forwards it through DirAction, which each kind of button
 * fills with its own setter. The wheel skips that path and steers directly from its drag events.
 */
#include "games/runner/rocket_drive/RDRocketDirectionControl.h"
#include "games/runner/rocket_drive/RDRocketController.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

void RDRocketDirectionControl::OnPointerDown(engine::PointerEventData&) { onPress = true; }

void RDRocketDirectionControl::OnPointerUp(engine::PointerEventData&) { onPress = false; }

// An empty onPress means idle: nothing is sent, so an untouched button does not overwrite what
// another input has set.
void RDRocketDirectionControl::Update() {
    if (!onPress) return;
    if (*onPress) return QuorSafetyAction::SafeInvoke(DirAction, axis);
    QuorSafetyAction::SafeInvoke(DirAction, 0.0f);
    onPress.reset();
}

void RDRocketAccelerator::Awake() {
    DirAction = [this](float value) {
        if (rdRocketController) rdRocketController->SetInputVectorY(value);
    };
}

void RDRocketTurn::OnEnable() {
    engine::Debug::Log("OnEnable");
    DirAction = [this](float value) {
        if (rdRocketController) rdRocketController->SetInputVectorX(value);
    };
}

void RDRocketTurn::OnDisable() {
    engine::Debug::Log("OnDisable");
    DirAction = nullptr;
}

void RDRocketSteeringWheel::OnDrag(engine::PointerEventData& eventData) {
    const engine::Vector2 wheel =
        engine::RectTransformUtility::WorldToScreenPoint(eventData.pressEventCamera(), transform()->position());
    const engine::Vector2 pointer = eventData.position();
    // With x as the first argument the angle is 0 straight up and grows clockwise: a pointer right
    // of the wheel gives 90, one to the left -90. The negative z axis below matches that
    // direction.
    const float angle = std::atan2(pointer.x - wheel.x, pointer.y - wheel.y) * engine::Mathf::Rad2Deg;
    transform()->rotation(engine::Quaternion::AngleAxis(angle, {0.0f, 0.0f, -1.0f}));
    // The first drag event only records its angle. After that, going from 10 to 15 degrees sends 1
    // and going back sends -1.
    if (LastAngle && *LastAngle != angle && rdRocketController)
        rdRocketController->SetInputVectorX(angle > *LastAngle ? 1.0f : -1.0f);
    LastAngle = angle;
}

void RDRocketSteeringWheel::OnPointerUp(engine::PointerEventData&) {
    LastAngle.reset();
    if (rdRocketController) rdRocketController->SetInputVectorX(0.0f);
}

void RDInputHandler::Awake() { rdRocketController = GetComponent<RDRocketController>(); }
