/*
 * Feeds the tour from two scene components: the inventory item moves with the pointer and reports
 * on release whether it lies over the drop area, and the camera component sets its priority from
 * the tour's current step every frame.
 */
#include "playroom/room/tour/TourParts.h"

#include "playroom/room/tour/Zerezore3VTutorial.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Zerezore3V {

void TourInventoryItem::Follow(const engine::PointerEventData& eventData) {
    const engine::Vector2 at = eventData.position();
    transform()->position({at.x, at.y, 0.0f});
}

void TourInventoryItem::OnBeginDrag(engine::PointerEventData& eventData) { Follow(eventData); }

void TourInventoryItem::OnDrag(engine::PointerEventData& eventData) { Follow(eventData); }

void TourInventoryItem::OnEndDrag(engine::PointerEventData& eventData) {
    // A drop area that is still hidden counts as a miss, even under the pointer.
    const bool overRoom =
        dropArea && dropArea->gameObject()->activeInHierarchy() &&
        engine::RectTransformUtility::RectangleContainsScreenPoint(dropArea.get(), eventData.position());
    if (tutorial) tutorial->OnItemDrop.Invoke(overRoom);
}

void TourPanCamera::Update() {
    if (!cam || !tutorial) return;
    cam->Priority(tutorial->CurrentStep() == 2 && !tutorial->isStopDrag ? kLivePriority : 0);
}

} // namespace Zerezore3V
