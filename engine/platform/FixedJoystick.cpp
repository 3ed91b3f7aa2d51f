/*
 * Turns the finger's screen position into a vector inside the unit circle and moves the handle to
 * match. Down and drag share one path; release and disabling set both back to zero, so a joystick
 * disabled while held keeps no input. Snapping happens when the horizontal axis is read, and the
 * stored vector stays unsnapped.
 */
#include "engine/platform/FixedJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kSnapAngle = 22.5f;

} // namespace

float FixedJoystick::Horizontal() const {
    // A non-zero x also means a non-zero magnitude to divide by below.
    if (!snapX || input_.x == 0.0f) return input_.x;
    // Degrees between the finger's direction and straight up.
    const float fromUp = std::acos(Mathf::Clamp(input_.y / input_.magnitude(), -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // Input (0.3, 0.9) lies about 18.4° from up and reads 0; (0.6, 0.6) lies at 45° and reads 1.
    if (fromUp < kSnapAngle || fromUp > 180.0f - kSnapAngle) return 0.0f;
    return input_.x > 0.0f ? 1.0f : -1.0f;
}

void FixedJoystick::OnPointerDown(PointerEventData& eventData) { OnDrag(eventData); }

void FixedJoystick::OnDrag(PointerEventData& eventData) {
    auto* area = GetComponent<RectTransform>();
    Vector2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position(),
                                                                           eventData.pressEventCamera(), local))
        return;
    const Rect rect = area->rect();
    const Vector2 radius = rect.size() / 2.0f;
    if (radius.x <= 0.0f || radius.y <= 0.0f) return;
    const Vector2 offset = local - rect.center();
    // Each axis is measured against its own half size: on a 200 by 100 area an offset of (50, 25)
    // gives (0.5, 0.5).
    Vector2 input{offset.x / radius.x, offset.y / radius.y};
    if (input.magnitude() > 1.0f) input = input.normalized();
    if (input.magnitude() < deadZone) input = Vector2::zero();
    input_ = input;
    if (handle) handle->anchoredPosition({input.x * radius.x * handleRange, input.y * radius.y * handleRange});
}

void FixedJoystick::OnPointerUp(PointerEventData&) { Release(); }

void FixedJoystick::OnDisable() { Release(); }

void FixedJoystick::Release() {
    input_ = Vector2::zero();
    if (handle) handle->anchoredPosition(Vector2::zero());
}

} // namespace engine
