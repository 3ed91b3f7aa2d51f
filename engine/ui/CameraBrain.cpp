/*
 * Makes real cameras follow the best virtual camera and blends when that choice changes. A service
 * registered at start-up calls DriveAll after LateUpdate, and each active brain then updates the
 * virtual cameras, picks the live one, starts or advances a blend and applies the result. The
 * applied state is remembered, so a blend that interrupts another starts from what was last shown.
 */
#include "engine/ui/CameraBrain.h"

#include "engine/core/EngineServices.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/ui/VirtualCamera.h"

#include <vector>

namespace engine {
namespace {

struct BrainRegistry {
    std::vector<CameraBrain*> brains; // the enabled ones, in the order they were enabled
};

std::vector<CameraBrain*>& Brains() { return PerEngineState<BrainRegistry>().brains; }

VirtualCamera* PickLive() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* vcam : VirtualCamera::allCameras())
        if (!live || vcam->Priority() > live->Priority() ||
            (vcam->Priority() == live->Priority() && vcam->activationOrder() > live->activationOrder()))
            live = vcam;
    return live;
}

} // namespace

Camera* CameraBrain::OutputCamera() const { return GetComponent<Camera>(); }

void CameraBrain::EnabledStateChanged(bool enabled) {
    // Erasing first keeps each brain listed once; enabling puts it at the end.
    std::erase(Brains(), this);
    if (enabled) Brains().push_back(this);
}

void CameraBrain::DriveAll() {
    // A copy: a listener of the activation event may enable, disable or destroy brains.
    std::vector<Ref<CameraBrain>> brains(Brains().begin(), Brains().end());
    for (const Ref<CameraBrain>& brain : brains)
        if (brain && brain->isActiveAndEnabled()) brain->Drive();
}

void CameraBrain::Drive() {
    const float deltaTime = Time::deltaTime();
    // Updated before the choice is made, so a camera that goes live in this frame already has a
    // current state.
    for (VirtualCamera* vcam : VirtualCamera::allCameras()) vcam->UpdateCameraState(deltaTime);
    VirtualCamera* live = PickLive();
    if (live != live_.get()) {
        VirtualCamera* outgoing = live_.get();
        // The very first live camera cuts in at once, as there is nothing to blend from.
        if (hadLive_ && defaultBlendTime_ > 0.0f) {
            // When a blend is interrupted, the null source makes Output start from the snapshot;
            // starting from the outgoing camera would make the picture jump.
            blendFrom_ = blending_ ? nullptr : outgoing;
            blendSnapshot_ = output_;
            blendElapsed_ = 0.0f;
            blendDuration_ = defaultBlendTime_;
            blending_ = true;
        } else {
            blending_ = false;
        }
        // Stored before the event is raised, so a listener that asks for the live camera gets the
        // new one.
        live_ = live;
        hadLive_ = live != nullptr;
        cameraActivatedEvent.Invoke(live, outgoing);
    } else if (blending_) {
        blendElapsed_ += deltaTime;
        if (blendElapsed_ >= blendDuration_) blending_ = false;
    }
    if (!live) return;
    Apply(Output(live->State()));
}

CameraState CameraBrain::Output(const CameraState& target) const {
    if (!blending_) return target;
    const CameraState& from = blendFrom_ && blendFrom_->isActiveAndEnabled() ? blendFrom_->State() : blendSnapshot_;
    // Blending starts only with a positive duration, so this never divides by zero.
    const float t = Mathf::Clamp01(blendElapsed_ / blendDuration_);
    // The curve is flat at both ends: a quarter of the time gives 0.15625 of the way, half gives
    // 0.5.
    return CameraState::Lerp(from, target, t * t * (3.0f - 2.0f * t));
}

void CameraBrain::Apply(const CameraState& state) {
    output_ = state;
    Transform& own = *transform();
    own.position(state.RawPosition);
    own.rotation(state.RawOrientation);
    if (Camera* camera = OutputCamera()) {
        camera->fieldOfView(state.Lens.FieldOfView);
        camera->orthographicSize(state.Lens.OrthographicSize);
        camera->nearClipPlane(state.Lens.NearClipPlane);
        camera->farClipPlane(state.Lens.FarClipPlane);
    }
}

namespace {

// Before the canvases' updates (order 100), which may read the cameras.
[[maybe_unused]] const bool cameraBrainRegistered = EngineServices::Register(
    {.name = "CameraBrain", .order = 95, .reset = {}, .afterLateUpdate = &CameraBrain::DriveAll});

} // namespace

} // namespace engine
