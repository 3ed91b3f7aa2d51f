#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"

namespace engine {

void Behaviour::enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (IsAlive()) SyncLifeState();
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && gameObject() && gameObject()->activeInHierarchy();
}

} // namespace engine
