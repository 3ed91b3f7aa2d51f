#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Toggle;
} // namespace engine

// Steering test of the driving game: the toggle chooses between the wheel
// (on) and the two steering buttons (off).
class TestUIManager : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Toggle> steeringToggle;
    engine::Ref<engine::GameObject> steeringWheel;
    engine::Ref<engine::GameObject> steeringButtonL;
    engine::Ref<engine::GameObject> steeringButtonR;

    void OnSteeringChanged(bool isOn);

protected:
    void Start() override;
};
