/*
 * Turns seconds into clock text by finding the key's row in a fixed table and filling that row's
 * pattern with whole numbers.
 */
#include "foundation/utility/QuorFunction.h"

#include "engine/text/Format.h"

#include <array>
#include <cmath>

namespace QuorFunction {
namespace {

struct ClockFormat {
    std::string_view key;
    std::string_view pattern;
    // Must agree with the pattern: when true, {0} is minutes, {1} seconds and {2} the fraction;
    // when false, {0} is seconds and {1} the fraction.
    bool minutes;   // false: the pattern shows seconds and the fraction only
    float divisions;  // fraction steps per second
};

constexpr std::array<ClockFormat, 13> kClockFormats{{
    {"0:00.00", "{0:0}:{1:00}.{2:00}", true, 100},
    {"0:00.0", "{0:0}:{1:00}.{2:0}", true, 10},
    {"0:00.000", "{0:0}:{1:00}.{2:000}", true, 1000},
    {"#0:00.00", "{0:#0}:{1:00}.{2:00}", true, 100},
    {"#0:00.0", "{0:#0}:{1:00}.{2:0}", true, 10},
    {"#0:00.000", "{0:#0}:{1:00}.{2:000}", true, 1000},
    {"#0:00", "{0:#0}:{1:00}", true, 1},
    {"#00:00", "{0:#00}:{1:00}", true, 1},
    {"00.00", "{0:00}:{1:00}", false, 100},
    {"00.000", "{0:00}:{1:000}", false, 1000},
    {"00.0", "{0:00}:{1:0}", false, 10},
    {"#0.0", "{0:#0}:{1:0}", false, 10},
    {"#00.000", "{0:#00}:{1:000}", false, 1000},
}};

} // namespace

// Keys must match exactly. 75.5 with "0:00.00" gives minutes 1, seconds 15 and fraction 50. Rows
// without minutes still wrap the seconds at 60, so the full minute is not shown.
std::string FloatToTime(float t, std::string_view key) {
    for (const auto& format : kClockFormats) {
        if (format.key != key) continue;
        const auto minutes = static_cast<int32_t>(std::floor(t / 60.0f));
        const auto seconds = static_cast<int32_t>(std::floor(t)) % 60;
        // Rounds down, never up; with 1 division the result is 0, and those patterns don't use it.
        const auto fraction =
            static_cast<int32_t>(std::floor(std::fmod(t * format.divisions, format.divisions)));
        return format.minutes ? engine::Format(format.pattern, minutes, seconds, fraction)
                              : engine::Format(format.pattern, seconds, fraction);
    }
    return "error";
}

} // namespace QuorFunction
