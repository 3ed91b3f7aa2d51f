#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"

#include <optional>

namespace engine {
class Camera;
class FixedJoystick;
class Transform;
} // namespace engine

class RDRocketController;

// The rocket drive's joystick path: while the joystick is pushed beyond its
// dead zone (±0.1 excluded), the target marker sits at the vehicle plus the
// joystick's axes turned by the vehicle's rotation and the vehicle drives
// towards it; nothing drives while the vehicle is hit. The first finger down
// starts the engine; at the round's end the joystick switches itself off.
class RDClickInput : public engine::MonoBehaviour,
                     public engine::IPointerUpHandler,
                     public engine::IPointerDownHandler {
public:
    static constexpr float kDeadZone = 0.1f;

    engine::Ref<RDRocketController> rdRocketController;
    engine::Ref<engine::Transform> mousePositionTransform;
    engine::Ref<engine::FixedJoystick> joystick;
    engine::Ref<engine::Camera> m_Camera;
    std::optional<engine::Vector3> cursorPosition;
    bool isClick = false;
    bool checkMax = false;

    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    void ClearTarget();
};
