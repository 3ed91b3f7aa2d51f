#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <functional>
#include <optional>

class RDRocketController;

// An on-screen button of the vehicle's alternative inputs: while pressed it sends its axis
// every frame, once released it sends 0 once.
class RDRocketDirectionControl : public engine::MonoBehaviour,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler {
public:
    float axis = 1.0f; // set in the scene
    engine::Ref<RDRocketController> rdRocketController;
    std::optional<bool> onPress;
    std::function<void(float)> DirAction;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Update() override;
};

// The button that sets the vehicle's acceleration.
class RDRocketAccelerator : public RDRocketDirectionControl {
protected:
    void Awake() override;
};

// The button that sets the vehicle's steering while it is enabled.
class RDRocketTurn : public RDRocketDirectionControl {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A steering wheel turned by a finger: turning it one way or the other steers right or left,
// letting go straightens the vehicle.
class RDRocketSteeringWheel : public engine::MonoBehaviour,
                              public engine::IDragHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerDownHandler {
public:
    engine::Ref<RDRocketController> rdRocketController;
    float ROTATE_SPEED = 0.0f;
    std::optional<float> LastAngle;

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData&) override {}
};

// Holds the vehicle's controller for a scene's own inputs; it does nothing a frame.
class RDInputHandler : public engine::MonoBehaviour {
public:
    engine::Ref<RDRocketController> rdRocketController;
    bool isControl = false;

protected:
    void Awake() override;
};
