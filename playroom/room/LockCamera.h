#pragma once
#include "engine/math/Vector3.h"
#include "engine/ui/VirtualCameraExtension.h"

namespace Zerezore3V {

// Beside a virtual camera: pins the chosen axes of the camera's position to those of
// startPosition once the camera's update has reached its final stage.
class LockCamera : public engine::VirtualCameraExtension {
public:
    bool x = false;
    bool y = false;
    bool z = false;
    engine::Vector3 startPosition;

    void PostPipelineStageCallback(engine::VirtualCamera& vcam, engine::CameraStage stage, engine::CameraState& state,
                                   float deltaTime) override;
};

} // namespace Zerezore3V
