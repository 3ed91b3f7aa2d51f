#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// How a parsed text that carries "Z" or an offset becomes a DateTime:
//  None: converted to local time (kind Local);
//  AdjustToUniversal: converted to UTC (kind Utc);
//  RoundtripKind: "Z" gives kind Utc unchanged, an offset gives local time.
// A text without zone information always gives kind Unspecified.
enum class DateTimeStyles { None, AdjustToUniversal, RoundtripKind };

// A date and time of the proleptic Gregorian calendar in ticks of 100 ns since 0001-01-01 00:00,
// with a kind. Comparisons look at the ticks only. Local and UTC convert through Clock's offset.
// Out-of-range construction or arithmetic raises std::out_of_range.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

    static bool IsLeapYear(int32_t year);
    static int32_t DaysInMonth(int32_t year, int32_t month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime FromUnixTimeSeconds(int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int32_t Minute() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int32_t Second() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int32_t Millisecond() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    int32_t DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime Subtract(TimeSpan value) const { return AddTicks(-value.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    // Fractional amounts are rounded to the nearest millisecond.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clipped to the last day of the month reached (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const;

    // Utc stays; Local and Unspecified are taken as local time.
    DateTime ToUniversalTime() const;
    // Local stays; Utc and Unspecified are taken as UTC.
    DateTime ToLocalTime() const;
    // Seconds and milliseconds since 1970-01-01 UTC (rounded down), after ToUniversalTime.
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return Subtract(value); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // Invariant culture. Without a format: "G" ("05/01/2024 10:20:30"). One-letter standard
    // formats d D f F g G m M o O r R s t T u U y Y; otherwise custom patterns of d..dddd, M..MMMM,
    // y..yyyyy, h hh H HH m mm s ss f..fffffff F..FFFFFFF t tt K z zz zzz, ':' '/', quoted
    // literals, "\" escapes and "%" before a lone letter. "K": "Z" for Utc, the offset
    // ("+07:00") for Local, nothing for Unspecified.
    std::string ToString(std::string_view format = {}) const;

    // ISO 8601 ("2024-05-01T10:20:30Z", "...+07:00", "...30.123Z", "2024-05-01 10:20:30",
    // "2024-05-01") and month-first invariant texts ("05/01/2024 10:20:30", "5/1/2024 1:20:30 PM").
    static std::optional<DateTime> TryParse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);
    static DateTime Parse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);  // FormatError
    // The text in exactly the given format (standard or custom, as for ToString).
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                                 DateTimeStyles styles = DateTimeStyles::None);
    static DateTime ParseExact(std::string_view text, std::string_view format,
                               DateTimeStyles styles = DateTimeStyles::None);  // FormatError

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline std::string ToString(const DateTime& value, std::string_view format) { return value.ToString(format); }

} // namespace engine
