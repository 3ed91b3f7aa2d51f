#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/CameraState.h"

namespace engine {

class VirtualCamera;

// A behaviour beside a VirtualCamera on its object that joins the camera's
// update: after each stage the camera calls PostPipelineStageCallback with
// the state so far, which the extension may change.
class VirtualCameraExtension : public MonoBehaviour {
public:
    virtual void PostPipelineStageCallback(VirtualCamera& vcam, CameraStage stage, CameraState& state,
                                           float deltaTime) = 0;

private:
    void EnabledStateChanged(bool enabled) override;
};

} // namespace engine
