#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

class DropZone;
class SwipeManager;

// Drags the swipe card with the finger while it may be answered; the end of a
// drag that was not a right answer sends the card back to the centre.
class Draggable : public engine::MonoBehaviour,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    engine::Ref<engine::Transform> parentToReturnTo;
    engine::Ref<DropZone> placeHolderParent; // the zone the card entered last
    engine::Ref<SwipeManager> swipeManager;  // set on the template

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};
