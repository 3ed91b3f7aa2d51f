#include "engine/text/Clock.h"

#include "engine/core/EngineServices.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <optional>

namespace engine {
namespace {

struct Fixed {
    int64_t utcTicks;
    TimeSpan offset;
};

// A fixed clock and, when it is stepped, the frame time it has moved on since it was set
// (summed in seconds and rounded once, so that many short frames add up without drift).
struct Held {
    Fixed start;
    bool stepped = false;
    double elapsedSeconds = 0.0;

    Fixed Current() const {
        return Fixed{start.utcTicks + std::llround(elapsedSeconds * static_cast<double>(TimeSpan::TicksPerSecond)),
                     start.offset};
    }
};

std::mutex mutex;
std::optional<Held> fixed;

int64_t SystemUtcTicks();
TimeSpan SystemOffset();

// The instant and the offset read together, so a concurrent Set never mixes two clocks.
Fixed Read() {
    {
        std::lock_guard lock(mutex);
        if (fixed) return fixed->Current();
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

namespace {

void Hold(DateTime instant, TimeSpan utcOffset, bool stepped) {
    int64_t utc = instant.Kind() == DateTimeKind::Local ? (instant - utcOffset).Ticks() : instant.Ticks();
    std::lock_guard lock(mutex);
    fixed = Held{Fixed{utc, utcOffset}, stepped, 0.0};
}

void Advance(float unscaledDeltaTime) {
    std::lock_guard lock(mutex);
    if (fixed && fixed->stepped) fixed->elapsedSeconds += unscaledDeltaTime;
}

} // namespace

void Clock::Set(DateTime instant, TimeSpan utcOffset) { Hold(instant, utcOffset, false); }

void Clock::SetStepped(DateTime instant, TimeSpan utcOffset) { Hold(instant, utcOffset, true); }

void Clock::Reset() {
    std::lock_guard lock(mutex);
    fixed.reset();
}

namespace {

[[maybe_unused]] const bool clockRegistered =
    EngineServices::Register({.name = "Clock", .order = 0, .reset = &Clock::Reset, .beginFrame = &Advance});

} // namespace

} // namespace engine
