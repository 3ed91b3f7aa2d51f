#include "foundation/utility/DateTimeExtension.h"

#include "engine/text/TimeSpan.h"

namespace DateTimeExtension {

double DateTimeToUnixTimestamp(const engine::DateTime& dateTime) {
    const int64_t ticks = dateTime.ToUniversalTime().Ticks() - engine::DateTime::UnixEpochTicks;
    return static_cast<double>(ticks) / static_cast<double>(engine::TimeSpan::TicksPerSecond);
}

engine::DateTime UnixTimeStampToDateTime(int64_t unixTimeStamp) {
    return engine::DateTime::FromUnixTimeSeconds(unixTimeStamp).ToLocalTime();
}

} // namespace DateTimeExtension
