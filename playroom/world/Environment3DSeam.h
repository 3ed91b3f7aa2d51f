#pragma once
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Camera.h"

#include <bit>
#include <cstdint>

namespace Zerezore3V {

// What the playroom's room (playroom/room) tells the layers below it: the camera the
// room is seen through and the layer mask of the items placed in it, set when the room is
// created.
struct Environment3DSeam {
    static inline engine::Ref<engine::Camera> camera3d;
    static inline std::int32_t itemLayer = 0;

    // The layer an item's object goes on: the lowest of the mask's layers, the default layer
    // while no room has set the mask.
    static int ItemLayerIndex() {
        const auto mask = static_cast<std::uint32_t>(itemLayer);
        return mask == 0 ? 0 : std::countr_zero(mask);
    }
};

} // namespace Zerezore3V

// A new engine starts without a playroom camera and without an item layer.
inline const engine::PerEngineStatics environment3DStatics(Zerezore3V::Environment3DSeam::camera3d,
                                                           Zerezore3V::Environment3DSeam::itemLayer);
