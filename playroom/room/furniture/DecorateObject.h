#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/components/Animator.h"
#include "engine/physics3d/MouseOnColliders.h"

namespace Zerezore3V {

// A decoration of the room: released under the finger, it goes back to idle.
class DecorateObject : public engine::MonoBehaviour, public engine::IMouseHandler {
public:
    static constexpr const char* kIdle = "idle";

    engine::Ref<engine::Animator> animator;

    void OnMouseUp() override;

protected:
    void Awake() override;
};

} // namespace Zerezore3V
