#pragma once
#include "playroom/room/furniture/EnvironmentInteractive.h"

#include "engine/core/Ref.h"
#include "engine/media/components/Animator.h"

namespace Zerezore3V {

// The refrigerator: a tap opens its door, the next opens the food shop and closes it. It
// stays shut for Frillo, and says no name.
class RefrigeratorEnvironment : public EnvironmentInteractive {
public:
    static constexpr const char* kOpen = "open";

    engine::Ref<engine::Animator> animator;
    bool isOpen = false;

    void OnMouseClick() override;

protected:
    void Start() override;
};

} // namespace Zerezore3V
