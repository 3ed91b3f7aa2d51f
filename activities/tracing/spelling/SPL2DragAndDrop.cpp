/*
 * Moves a letter tile with the pointer: the start of a drag stores the tile's position, and its
 * end restores it unless isDrop is set.
 */
#include "activities/tracing/spelling/SPL2DragAndDrop.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

void SPL2DragAndDrop::OnBeginDrag(engine::PointerEventData&) {
    if (!canvas) canvas = GetComponentInParent<engine::Canvas>();
    if (rectTransform) startTransform = rectTransform->anchoredPosition();
    if (canvasGroup) canvasGroup->blocksRaycasts(false);
}

void SPL2DragAndDrop::OnDrag(engine::PointerEventData& eventData) {
    if (!rectTransform) return;
    // Turns the pointer's delta into canvas units: a delta of 10 at scale 2 moves the tile by 5.
    // Without a usable canvas scale, 1 stands in.
    const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    rectTransform->anchoredPosition(rectTransform->anchoredPosition() + eventData.delta() / scale);
}

void SPL2DragAndDrop::OnEndDrag(engine::PointerEventData&) {
    // A tile that was taken keeps its place, and its raycasts stay off.
    if (isDrop) return;
    if (rectTransform) rectTransform->anchoredPosition(startTransform);
    if (canvasGroup) canvasGroup->blocksRaycasts(true);
}
