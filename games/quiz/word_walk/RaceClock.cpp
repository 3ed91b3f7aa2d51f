/*
 * Formats ticks with whole-number division, dropping fractions and whole hours: 36,100,000,000
 * ticks are 3610 seconds and read "00:10".
 */
#include "games/quiz/word_walk/RaceClock.h"

#include <cstdio>

namespace WordWalk {

std::string ClockText(std::int64_t ticks) {
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    const std::int64_t seconds = ticks / kTicksPerSecond;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

} // namespace WordWalk
