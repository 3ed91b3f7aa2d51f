#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>

namespace engine {
class Image;
class Text;
} // namespace engine

// The clocks of the playroom's timed games: the remaining seconds as "mm:ss" on the label and the
// share of the full length on the radial fill (none for a length of 0).
namespace ClockFace {

void Show(engine::Text* label, engine::Image* fill, std::int32_t remaining, std::int32_t full);

// A routine of the clock's owner: shows `remaining`, counts it down by one, runs `ticked` and
// waits a second and a frame, until it is below 0; while `pause` is set it waits frame by frame.
engine::IEnumerator CountDown(std::int32_t& remaining, std::int32_t full, const bool& pause,
                              engine::Ref<engine::Text> label, engine::Ref<engine::Image> fill,
                              std::function<void()> ticked = {});

} // namespace ClockFace
