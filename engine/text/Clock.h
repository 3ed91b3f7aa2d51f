#pragma once
#include <cstdint>

#include "engine/text/DateTime.h"

namespace engine {

// The wall clock everything reads "now" from. By default the system clock and the system's
// current UTC offset; tests fix an instant and an offset with Set and go back with Reset.
// A fixed clock stands still until Set again; a stepped one (SetStepped) moves on with the
// engine's frames. One offset applies to every date converted (no daylight-saving history).
// Reads and writes are safe from any thread.
class Clock {
public:
    static DateTime UtcNow();                 // kind Utc
    static DateTime Now();                    // kind Local
    static DateTime Today();                  // Now().Date()
    static TimeSpan UtcOffset();
    static int32_t UtcOffsetMinutes();        // whole minutes, truncated toward zero
    static int64_t UnixTimeSeconds();
    static int64_t UnixTimeMilliseconds();

    // A Local instant is read with the given offset; Utc and Unspecified ones are taken as UTC.
    static void Set(DateTime instant, TimeSpan utcOffset);
    // The same instant, moved on by every engine frame's unscaled time from then on, so that a
    // run stepped with a fixed time reads the wall clock its own frames make, however fast they
    // run. Set or Reset ends it.
    static void SetStepped(DateTime instant, TimeSpan utcOffset);
    static void Reset();
};

} // namespace engine
