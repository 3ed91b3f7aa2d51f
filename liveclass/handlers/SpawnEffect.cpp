/*
 * Turns a click on an interactable Selectable into a like effect at the world position of the
 * press raycast, not of the release; without a Selectable, or with a disabled one, nothing spawns.
 */
#include "liveclass/handlers/SpawnEffect.h"

#include "liveclass/handlers/LiveLikeEffect.h"

#include "engine/core/Debug.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"

namespace LiveClass {

void SpawnEffect::OnPointerClick(engine::PointerEventData& eventData) {
    auto* selectable = GetComponent<engine::Selectable>();
    if (!selectable || !selectable->interactable()) return;
    const engine::Vector3 position = eventData.pointerPressRaycast().worldPosition;
    SpawnLikeEffect(position);
    engine::Debug::Log("Like effect at (" + std::to_string(position.x) + ", " + std::to_string(position.y) + ")");
}

} // namespace LiveClass
