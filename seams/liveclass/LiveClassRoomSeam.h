#pragma once
#include "seams/liveclass/LiveClassRecords.h"

#include "engine/core/PerEngine.h"

#include <functional>
#include <optional>

// The class the child has joined, as lower layers read it without reaching the live-class client
// (which would create one): none outside a class, or while no client fills the hook in.
struct LiveClassRoomSeam {
    static inline std::function<std::optional<LiveClass::ClassRoom>()> currentClassRoom;
};

// A new engine starts with no client to ask.
inline const engine::PerEngineStatics liveClassRoomSeamStatics(LiveClassRoomSeam::currentClassRoom);
