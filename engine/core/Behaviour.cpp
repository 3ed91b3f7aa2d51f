/*
 * Switches a component on and off; the flag and hierarchy stamp change before SyncLifeState runs,
 * and setting the same value does nothing.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/ChangeStamp.h"
#include "engine/core/GameObject.h"

namespace engine {

void Behaviour::enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    ChangeStamp::HierarchyChanged();
    if (IsAlive()) SyncLifeState();
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && gameObject() && gameObject()->activeInHierarchy();
}

} // namespace engine
