#include "engine/text/Clock.h"

#include "engine/core/EngineServices.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>

namespace engine {
namespace {

struct Fixed {
    int64_t utcTicks;
    TimeSpan offset;
};

std::mutex mutex;
std::optional<Fixed> fixed;

int64_t SystemUtcTicks();
TimeSpan SystemOffset();

// The instant and the offset read together, so a concurrent Set never mixes two clocks.
Fixed Read() {
    {
        std::lock_guard lock(mutex);
        if (fixed) return *fixed;
    }
    return Fixed{SystemUtcTicks(), SystemOffset()};
}

int64_t SystemUtcTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpochTicks + std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since).count();
}

TimeSpan SystemOffset() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

} // namespace

DateTime Clock::UtcNow() { return DateTime(Read().utcTicks, DateTimeKind::Utc); }

DateTime Clock::Now() {
    Fixed now = Read();
    return DateTime(now.utcTicks + now.offset.Ticks(), DateTimeKind::Local);
}

DateTime Clock::Today() { return Now().Date(); }

TimeSpan Clock::UtcOffset() { return Read().offset; }

int32_t Clock::UtcOffsetMinutes() { return static_cast<int32_t>(UtcOffset().Ticks() / TimeSpan::TicksPerMinute); }
int64_t Clock::UnixTimeSeconds() { return UtcNow().ToUnixTimeSeconds(); }
int64_t Clock::UnixTimeMilliseconds() { return UtcNow().ToUnixTimeMilliseconds(); }

void Clock::Set(DateTime instant, TimeSpan utcOffset) {
    int64_t utc = instant.Kind() == DateTimeKind::Local ? (instant - utcOffset).Ticks() : instant.Ticks();
    std::lock_guard lock(mutex);
    fixed = Fixed{utc, utcOffset};
}

void Clock::Reset() {
    std::lock_guard lock(mutex);
    fixed.reset();
}

namespace {

[[maybe_unused]] const bool clockRegistered =
    EngineServices::Register({.name = "Clock", .order = 0, .reset = &Clock::Reset});

} // namespace

} // namespace engine
