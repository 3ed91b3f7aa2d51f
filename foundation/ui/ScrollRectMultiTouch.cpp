/*
 * Begin, move and end of a drag are judged separately: each goes on to the base scroll view only
 * if the touch count equals amount at that moment.
 */
#include "foundation/ui/ScrollRectMultiTouch.h"

#include "engine/app/Input.h"

bool ScrollRectMultiTouch::IsCondition() const { return engine::Input::touchCount() == amount; }

void ScrollRectMultiTouch::OnBeginDrag(engine::PointerEventData& eventData) {
    if (IsCondition()) engine::ScrollRect::OnBeginDrag(eventData);
}

void ScrollRectMultiTouch::OnDrag(engine::PointerEventData& eventData) {
    if (IsCondition()) engine::ScrollRect::OnDrag(eventData);
}

void ScrollRectMultiTouch::OnEndDrag(engine::PointerEventData& eventData) {
    if (IsCondition()) engine::ScrollRect::OnEndDrag(eventData);
}
