#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CameraState.h"

namespace engine {

class Camera;
class VirtualCamera;

// Drives the Camera on its object from the virtual cameras. Every frame, once
// every behaviour's LateUpdate has run, it updates every enabled virtual
// camera and puts the live one's pose and lens on the camera: the enabled one
// of highest priority, the most recently enabled winning ties. So a behaviour
// that moves a virtual camera or changes priorities in its LateUpdate is seen
// in the same frame, whatever the order of the behaviours. When the live
// camera changes the camera blends from where it was to the new one over
// defaultBlendTime seconds of scaled time, easing in and out (0 cuts at
// once), and cameraActivatedEvent is raised with the new and the previous
// live camera. Without any virtual camera the camera is left where it is.
class CameraBrain : public MonoBehaviour {
public:
    float defaultBlendTime() const { return defaultBlendTime_; }
    void defaultBlendTime(float value) { defaultBlendTime_ = value; }

    // The live virtual camera (null when none is enabled).
    VirtualCamera* ActiveVirtualCamera() const { return live_.get(); }
    bool IsBlending() const { return blending_; }
    Camera* OutputCamera() const;

    // (incoming, outgoing): the outgoing one is null when none was live.
    Event<VirtualCamera*, VirtualCamera*> cameraActivatedEvent;

    // The frame loop's phase after LateUpdate: the enabled brains, in the order
    // they were enabled, each drive their camera.
    static void DriveAll();

private:
    void EnabledStateChanged(bool enabled) override;
    void Drive();
    CameraState Output(const CameraState& target) const;
    void Apply(const CameraState& state);

    float defaultBlendTime_ = 2.0f;
    Ref<VirtualCamera> live_;
    bool hadLive_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
    // The blend starts from the outgoing camera as it moves on, or from a
    // still picture of the output when a blend was cut short or the outgoing
    // camera is gone.
    Ref<VirtualCamera> blendFrom_;
    CameraState blendSnapshot_;
    CameraState output_;
};

} // namespace engine
