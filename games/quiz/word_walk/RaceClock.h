#pragma once
#include <cstdint>
#include <string>

namespace WordWalk {

// A race time of `ticks` (100 ns) as "mm:ss": the minutes part and the seconds part of the span.
std::string ClockText(std::int64_t ticks);

} // namespace WordWalk
