#pragma once
#include "engine/core/Component.h"

namespace engine {

// A component that can be switched on and off.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void enabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

private:
    bool enabled_ = true;
};

} // namespace engine
