/*
 * Two drag handlers: one moves its own rectangle by the pointer's movement and takes the move back
 * if a corner leaves the screen, the other turns a target by the sideways movement. The first
 * measures from lastMousePosition, which the start of a drag sets and each drag event renews.
 */
#include "foundation/ui/MouseDragBehaviour.h"

#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace {

// Compares world coordinates with pixel sizes, so it needs a canvas whose world units are pixels.
// The far edges are excluded: on a 1920-wide screen x = 1919 passes and 1920 fails.
bool OnScreen(const engine::Vector3& p) {
    return p.x >= 0.0f && p.x < static_cast<float>(engine::Screen::width()) && p.y >= 0.0f &&
           p.y < static_cast<float>(engine::Screen::height());
}

} // namespace

void MouseDragBehaviour::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::Debug::Log("Begin Drag");
    lastMousePosition = eventData.position();
}

void MouseDragBehaviour::OnDrag(engine::PointerEventData& eventData) {
    auto* rect = static_cast<engine::RectTransform*>(transform());
    const engine::Vector2 move = eventData.position() - lastMousePosition;
    const engine::Vector3 old = rect->position();
    rect->position(old + engine::Vector3{move.x, move.y, 0.0f});
    // Corners can be read only after the move, hence the try-then-restore order.
    std::vector<engine::Vector3> corners;
    rect->GetWorldCorners(corners);
    if (!std::all_of(corners.begin(), corners.end(), OnScreen)) rect->position(old);
    // Updated even after an undone move, so the next event brings only its own movement and not
    // the rejected distance as well.
    lastMousePosition = eventData.position();
}

void MouseDragBehaviour::OnEndDrag(engine::PointerEventData&) { engine::Debug::Log("End Drag"); }

void DragRotation::OnDrag(engine::PointerEventData& eventData) {
    // The minus sign turns a 10-pixel drag to the right into -10 degrees about the up axis.
    if (target) target->Rotate(engine::Vector3::up(), -eventData.delta().x, engine::Space::World);
}
