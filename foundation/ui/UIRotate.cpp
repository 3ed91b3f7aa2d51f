/*
 * Turns the cached rectangle a little on each physics step; at speed 1 and a 0.02 s step that is
 * 3.6 degrees.
 */
#include "foundation/ui/UIRotate.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Quor {

void UIRotate::Start() { rectTrf = static_cast<engine::RectTransform*>(transform()); }

void UIRotate::FixedUpdate() {
    if (!rectTrf) return;
    const float step = engine::Time::fixedDeltaTime() * 180.0f * speed;
    rectTrf->Rotate(0.0f, 0.0f, clockwise ? step : -step);
}

} // namespace Quor
