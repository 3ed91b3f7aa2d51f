#pragma once
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Camera.h"

namespace Zerezore3V {

// The playroom's 3D surroundings; its camera is the one the room is seen through.
struct Environment3D {
    static inline engine::Ref<engine::Camera> camera3d;
};

} // namespace Zerezore3V

// A new engine starts without a playroom camera.
inline const engine::PerEngineStatics environment3DStatics(Zerezore3V::Environment3D::camera3d);
