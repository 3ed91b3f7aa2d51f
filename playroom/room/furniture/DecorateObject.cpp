/*
 * Fetches the animator on waking and fires its idle trigger on release; without an animator a
 * release does nothing.
 */
#include "playroom/room/furniture/DecorateObject.h"

namespace Zerezore3V {

void DecorateObject::Awake() { animator = GetComponent<engine::Animator>(); }

void DecorateObject::OnMouseUp() {
    if (animator) animator->SetTrigger(kIdle);
}

} // namespace Zerezore3V
