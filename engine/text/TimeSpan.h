/*
 * Holds a signed length of time as a single 64-bit tick count, from which components and totals
 * are computed on demand. Since nothing else is stored, spans add, subtract and compare as plain
 * integers, also at compile time. Components split the count into days, hours and smaller units,
 * while totals express the whole of it in one unit.
 */
#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A length of time in ticks of 100 ns. The From* factories round to whole milliseconds, as the
// platform's do.
class TimeSpan {
public:
    // The larger units build on this one, so a day is 864,000,000,000 ticks, too many for 32 bits.
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so a bare integer does not silently turn into a span of that many ticks.
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // With three arguments the first is hours, with four or five it is days: TimeSpan(1, 30, 0) is
    // ninety minutes.
    constexpr TimeSpan(int32_t hours, int32_t minutes, int32_t seconds)
        : TimeSpan(0, hours, minutes, seconds) {}
    // Arguments may be negative or beyond their usual range, since they are simply summed: 90
    // minutes read back as Hours() 1 and Minutes() 30. The 64-bit constants make each product
    // 64-bit.
    constexpr TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0)
        : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                 milliseconds * TicksPerMillisecond) {}

    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan Zero() { return TimeSpan(); }

    constexpr int64_t Ticks() const { return ticks_; }
    // Components, each truncated toward zero and carrying the sign of the whole.
    constexpr int32_t Days() const { return static_cast<int32_t>(ticks_ / TicksPerDay); }
    // For example, -90 minutes have Hours() -1 and Minutes() -30, while TotalHours() is -1.5.
    constexpr int32_t Hours() const { return static_cast<int32_t>(ticks_ / TicksPerHour % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>(ticks_ / TicksPerMinute % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>(ticks_ / TicksPerSecond % 60); }
    constexpr int32_t Milliseconds() const { return static_cast<int32_t>(ticks_ / TicksPerMillisecond % 1000); }
    // The cast comes before the division, so the fraction is kept: 36 hours give 1.5.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
    // ToString reads its fields from this value, so that they carry no minus signs of their own.
    constexpr TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) { ticks_ += other.ticks_; return *this; }
    constexpr TimeSpan& operator-=(TimeSpan other) { ticks_ -= other.ticks_; return *this; }
    // Orders by the signed tick count; defaulting it also supplies ==.
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]" without a format; otherwise a custom format of d, h, hh, m,
    // mm, s, ss, f..fffffff, F..FFFFFFF, quoted literals and "\" escapes (":" must be quoted).
    // Raises FormatError for other characters.
    std::string ToString(std::string_view format = {}) const;

private:
    int64_t ticks_ = 0;
};

// Unlike the member, this form has no default format; pass an empty one for the standard layout.
inline std::string ToString(const TimeSpan& value, std::string_view format) { return value.ToString(format); }

} // namespace engine
