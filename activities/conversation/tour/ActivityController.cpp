/*
 * Turns mouse presses and releases into clicks on town objects. Update remembers the object and
 * time of a press and compares them on release; a match calls the object's OnClick.
 */
#include "activities/conversation/tour/ActivityController.h"

#include "activities/conversation/tour/ActivityObject.h"

#include "engine/app/Input.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Collider.h"

namespace {

// The object under the pointer, seen from the main camera.
engine::GameObject* Pointed() {
    // Null when there is no main camera or the ray meets no collider.
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()));
    return hit && hit->collider() ? hit->collider()->gameObject() : nullptr;
}

} // namespace

void ActivityController::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        _pressed = Pointed();
        _pressTime = engine::Time::time();
    }
    if (!engine::Input::GetMouseButtonUp(0) || !_pressed) return;
    engine::GameObject* released = Pointed();
    // A release after 0.08 seconds on the same object counts, one after 0.2 does not. _pressed was
    // tested above, so a match also means `released` is not null.
    const bool click = released == _pressed.get() && engine::Time::time() - _pressTime <= CLICK_DURATION;
    _pressed.reset();
    if (!click) return;
    if (auto* object = released->GetComponent<ActivityObject>()) object->OnClick();
}
