/*
 * Keeps the list of enabled virtual cameras and computes each one's pose. An update places the
 * camera by its follow target, turns it towards its look-at target and runs the extensions after
 * each stage, all on state_, then writes the result to the transform. The next update damps from
 * that same state_.
 */
#include "engine/ui/VirtualCamera.h"

#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "engine/ui/VirtualCameraExtension.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Registry {
    std::vector<VirtualCamera*> cameras;
    std::uint64_t activations = 0;
};

Registry& Cameras() { return PerEngineState<Registry>(); }

// The part of the way to go covered in deltaTime when the whole of it takes
// dampTime to close to within 1 %.
float Damp(float distance, float dampTime, float deltaTime) {
    // Zero damping covers the whole distance at once, even when no time has passed.
    if (dampTime <= 0.0f || deltaTime <= 0.0f) return dampTime <= 0.0f ? distance : 0.0f;
    constexpr float kResidualLog = 4.60517019f; // -ln(0.01)
    // With distance 10 and dampTime 1, a step of 0.5 covers 9; a second such step covers 0.9 of
    // the remaining 1, making 9.9 in all.
    return distance * (1.0f - std::exp(-kResidualLog * deltaTime / dampTime));
}

} // namespace

const std::vector<VirtualCamera*>& VirtualCamera::allCameras() { return Cameras().cameras; }

void VirtualCamera::EnabledStateChanged(bool enabled) {
    auto& cameras = Cameras().cameras;
    std::erase(cameras, this);
    // The first update after enabling then goes straight to the target instead of gliding from an
    // old pose.
    previousValid_ = false;
    if (!enabled) return;
    cameras.push_back(this);
    activationOrder_ = ++Cameras().activations;
    // Extensions enabled before the camera was added join it now.
    for (VirtualCameraExtension* extension : GetComponents<VirtualCameraExtension>())
        if (extension->isActiveAndEnabled() &&
            std::find(extensions_.begin(), extensions_.end(), extension) == extensions_.end())
            extensions_.push_back(extension);
}

void VirtualCameraExtension::EnabledStateChanged(bool enabled) {
    auto* vcam = GetComponent<VirtualCamera>();
    if (!vcam) return;
    // Erasing first keeps an extension from being listed twice; enabling it again moves it to the
    // end of the calling order.
    std::erase(vcam->extensions_, this);
    if (enabled) vcam->extensions_.push_back(this);
}

void VirtualCamera::ForceCameraPosition(Vector3 position, Quaternion rotation) {
    transform()->position(position);
    transform()->rotation(rotation);
    // Damping starts from state_, not from the transform, so the pose has to be written to both.
    state_.RawPosition = position;
    state_.RawOrientation = rotation;
    previousValid_ = true;
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
    if (updatedFrame_ == Time::frameCount()) return;
    updatedFrame_ = Time::frameCount();
    Transform& own = *transform();
    CameraState state{own.position(), own.rotation(), m_Lens};
    if (const Transform* follow = follow_.get()) {
        const Vector3 target = follow->position() + followOffset_;
        if (previousValid_) {
            const Vector3 from = state_.RawPosition;
            state.RawPosition = {from.x + Damp(target.x - from.x, damping_.x, deltaTime),
                                 from.y + Damp(target.y - from.y, damping_.y, deltaTime),
                                 from.z + Damp(target.z - from.z, damping_.z, deltaTime)};
        } else {
            state.RawPosition = target;
        }
    }
    // Extensions edit state_ in place, so it must hold the new pose before the first stage runs;
    // aiming then starts from the position they leave.
    state_ = state;
    RunExtensions(CameraStage::Body, deltaTime);
    if (const Transform* lookAt = lookAt_.get()) {
        const Vector3 toTarget = lookAt->position() - state_.RawPosition;
        // A target closer than about 0.0001 gives no usable direction, so the rotation stays as it
        // is.
        if (toTarget.sqrMagnitude() > 1e-8f) state_.RawOrientation = Quaternion::LookRotation(toTarget);
    }
    RunExtensions(CameraStage::Aim, deltaTime);
    RunExtensions(CameraStage::Noise, deltaTime);
    RunExtensions(CameraStage::Finalize, deltaTime);
    own.position(state_.RawPosition);
    own.rotation(state_.RawOrientation);
    previousValid_ = true;
}

void VirtualCamera::RunExtensions(CameraStage stage, float deltaTime) {
    // A callback may enable or disable an extension and so change extensions_; the copy keeps this
    // loop valid.
    const std::vector<VirtualCameraExtension*> extensions = extensions_;
    for (VirtualCameraExtension* extension : extensions)
        if (extension->IsAlive()) extension->PostPipelineStageCallback(*this, stage, state_, deltaTime);
}

} // namespace engine
