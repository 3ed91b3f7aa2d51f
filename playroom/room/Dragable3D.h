#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/media/AudioClip.h"
#include "engine/physics3d/MouseOnColliders.h"

#include <cstdint>
#include <memory>

namespace Zerezore3V {

// The base of the room's objects that the child presses, drags and taps. It never moves the
// object: a drag step puts where the pointer would have it in dragPosition (at the height of
// the ground point under the finger, the point grabbed staying under the finger), and a press
// of at most ClickTime milliseconds is a tap, OnMouseClick. Nothing happens over the
// interface, while the selected character is carried or without ground under the pointer.
class Dragable3D : public engine::MonoBehaviour, public engine::IMouseHandler {
public:
    static constexpr int ClickTime = 100;
    static constexpr float RaycastDistance = 1000.0f;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    virtual void OnMouseClick() {}

    // The clip once through the app's sound manager.
    void PlayAudioSfx(std::shared_ptr<engine::AudioClip> clip);

    engine::Vector3 DragPosition() const { return dragPosition; }
    bool IsDragging() const { return isDragging; }
    bool IsOverUi() const { return isOverUi; }

protected:
    void Awake() override;

    engine::Vector3 dragPosition;
    bool isOverUi = false;
    bool isDragging = false;

private:
    // The ground point under the pointer, unless the pointer is over the interface or the
    // selected character is carried (isOverUi taken anew).
    bool TryFreeGround(engine::Vector3& ground);

    engine::Vector3 offsetFromGround;
    engine::Vector3 offsetFromMouse;
    std::int32_t layerMask = 0;
    double clickTime = 0.0;
};

} // namespace Zerezore3V
