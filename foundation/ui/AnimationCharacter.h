#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/MouseOnColliders.h"

namespace engine {
class Animator;
}

// Plays "Drag" when a press on the object's collider starts to drag, "Drop"
// when that drag is released and "Click" when a press is released without one.
class AnimationCharacter : public engine::MonoBehaviour, public engine::IMouseHandler {
public:
    bool isDragging = false;
    engine::Ref<engine::Animator> myAnimation;

    void OnMouseDrag() override;
    void OnMouseUp() override;

protected:
    void Start() override;
};
