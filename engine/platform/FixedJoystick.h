#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class RectTransform;

// Stand-in of an on-screen fixed joystick: a UI rectangle that takes a finger
// through the event system (down, drag, up) and reads its offset from the
// rectangle's centre as two axes from -1 to 1, measured against half the
// rectangle's size and kept inside the unit circle. An offset shorter than
// deadZone reads as none; with snapX the horizontal axis is -1, 0 or 1 (0 when
// the finger lies within 22.5° of straight up or down). The handle, when set,
// follows the finger inside the area.
class FixedJoystick : public MonoBehaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    float handleRange = 1.0f;
    float deadZone = 0.0f;
    bool snapX = false;
    Ref<RectTransform> handle; // set in the scene (optional)

    float Horizontal() const;
    float Vertical() const { return input_.y; }
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Release();

    Vector2 input_{};
};

} // namespace engine
