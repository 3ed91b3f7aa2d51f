#include "activities/cards/swipe/Draggable.h"
#include "activities/cards/swipe/SwipeManager.h"

#include "foundation/sound/SoundManager.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

// The manager while the card may be taken: face up and no answer under way.
SwipeManager* Answerable() {
    SwipeManager* manager = SwipeManager::Instance();
    return manager && manager->isFliped && !manager->isDraging ? manager : nullptr;
}

} // namespace

void Draggable::OnBeginDrag(engine::PointerEventData&) {
    SwipeManager* manager = Answerable();
    if (!manager) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound("Choose_left_right");
    // The zones under the card receive the pointer while it is held.
    manager->CardTakesHits(false);
}

void Draggable::OnDrag(engine::PointerEventData& eventData) {
    if (!Answerable()) return;
    auto* rect = GetComponent<engine::RectTransform>();
    engine::Vector3 world;
    if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, eventData.position(),
                                                                         engine::Camera::main(), world))
        rect->position(world);
}

void Draggable::OnEndDrag(engine::PointerEventData&) {
    SwipeManager* manager = SwipeManager::Instance();
    if (!manager) return;
    manager->OutZoneCancelAll();
    if (!manager->isCorrectDrop) manager->CheckGoBackCenterCard();
    manager->isCorrectDrop = false;
    manager->CardTakesHits(true);
}
