#pragma once
#include "engine/text/DateTime.h"

#include <cstdint>

namespace DateTimeExtension {

// Seconds, with fraction, from 1970-01-01 00:00:00 UTC to the date-time taken
// to UTC (an unspecified kind counts as local time).
double DateTimeToUnixTimestamp(const engine::DateTime& dateTime);
// 1970-01-01 00:00:00 UTC plus the seconds, in the device's local time.
engine::DateTime UnixTimeStampToDateTime(int64_t unixTimeStamp);

} // namespace DateTimeExtension
