/*
 * Moves the swipe card with the pointer and settles it on release. Beginning and moving need a
 * card that is face up with no answer under way. The end checks only for the manager, so the zone
 * states are cleared even when an answer was accepted during the drag.
 */
#include "activities/cards/swipe/Draggable.h"
#include "activities/cards/swipe/SwipeManager.h"

#include "foundation/sound/SoundManager.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

// The card may be taken: face up and no answer under way.
bool Answerable(const SwipeManager* manager) { return manager && manager->isFliped && !manager->isDraging; }

} // namespace

void Draggable::OnBeginDrag(engine::PointerEventData&) {
    if (!Answerable(swipeManager.get())) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound("Choose_left_right");
    // The zones under the card receive the pointer while it is held.
    swipeManager->CardTakesHits(false);
}

void Draggable::OnDrag(engine::PointerEventData& eventData) {
    if (!Answerable(swipeManager.get())) return;
    auto* rect = GetComponent<engine::RectTransform>();
    // Stays unused when the pointer has no point on the card's plane; the card then keeps its last
    // position.
    engine::Vector3 world;
    if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, eventData.position(),
                                                                         engine::Camera::main(), world))
        rect->position(world);
}

// DropZone::OnDrop must have run before this, since it sets isCorrectDrop.
void Draggable::OnEndDrag(engine::PointerEventData&) {
    if (!swipeManager) return;
    swipeManager->OutZoneCancelAll();
    if (!swipeManager->isCorrectDrop) swipeManager->CheckGoBackCenterCard();
    swipeManager->isCorrectDrop = false;
    swipeManager->CardTakesHits(true);
}
