/*
 * Overwrites the chosen axes of the camera's raw position at the Finalize stage, leaving the other
 * stages and axes as they were computed.
 */
#include "playroom/room/LockCamera.h"

namespace Zerezore3V {

void LockCamera::PostPipelineStageCallback(engine::VirtualCamera&, engine::CameraStage stage,
                                           engine::CameraState& state, float) {
    if (stage != engine::CameraStage::Finalize) return;
    if (x) state.RawPosition.x = startPosition.x;
    if (y) state.RawPosition.y = startPosition.y;
    if (z) state.RawPosition.z = startPosition.z;
}

} // namespace Zerezore3V
