#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The side-scrolling camera: its x follows the target's, critically damped.
class CameraFollow : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> _target;
    float _smoothTime = 0.3f;

protected:
    void FixedUpdate() override;

private:
    float _velocity = 0.0f;
};
