#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CameraState.h"

#include <cstdint>
#include <vector>

namespace engine {

class VirtualCameraExtension;

// A camera pose and lens that a CameraBrain puts on its real camera while
// this one is live: the enabled virtual camera of highest Priority, the most
// recently enabled winning ties. With a Follow target it stands at the
// target's position plus followOffset, reaching it over `damping` seconds
// per axis (0: at once); without one it stays where its transform is put.
// With a LookAt target it turns to face it; else it keeps its transform's
// rotation. Each frame the computed pose is written back to its transform.
class VirtualCamera : public MonoBehaviour {
public:
    int Priority() const { return priority_; }
    void Priority(int value) { priority_ = value; }
    Transform* Follow() const { return follow_.get(); }
    void Follow(Transform* value) { follow_ = value; }
    Transform* LookAt() const { return lookAt_.get(); }
    void LookAt(Transform* value) { lookAt_ = value; }
    Vector3 followOffset() const { return followOffset_; }
    void followOffset(Vector3 value) { followOffset_ = value; }
    Vector3 damping() const { return damping_; }
    void damping(Vector3 value) { damping_ = value; }

    LensSettings m_Lens;

    // Puts the camera at the pose now, dropping any damping in progress: it
    // follows on from there.
    void ForceCameraPosition(Vector3 position, Quaternion rotation);
    // The state of the camera's last update.
    const CameraState& State() const { return state_; }
    // Computes this frame's state (once a frame; later calls in the frame keep it).
    void UpdateCameraState(float deltaTime);

    // The enabled virtual cameras on active objects, in the order they were enabled.
    static const std::vector<VirtualCamera*>& allCameras();
    // The order in which it was last enabled (later ones are larger).
    std::uint64_t activationOrder() const { return activationOrder_; }

private:
    friend class VirtualCameraExtension;
    void EnabledStateChanged(bool enabled) override;
    void RunExtensions(CameraStage stage, float deltaTime);

    int priority_ = 10;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    Vector3 followOffset_{0.0f, 0.0f, -10.0f};
    Vector3 damping_;
    CameraState state_;
    bool previousValid_ = false;
    int updatedFrame_ = -1;
    std::uint64_t activationOrder_ = 0;
    std::vector<VirtualCameraExtension*> extensions_;
};

} // namespace engine
