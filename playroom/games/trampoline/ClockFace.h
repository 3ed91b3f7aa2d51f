#pragma once
#include <cstdint>

namespace engine {
class Image;
class Text;
} // namespace engine

// The clocks of the playroom's timed games: the remaining seconds as "mm:ss" on the label and the
// share of the full length on the radial fill (none for a length of 0).
namespace ClockFace {

void Show(engine::Text* label, engine::Image* fill, std::int32_t remaining, std::int32_t full);

} // namespace ClockFace
