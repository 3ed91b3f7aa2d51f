/*
 * Does calendar arithmetic on a single count of ticks. Constructors check their input and turn it
 * into ticks, while the date accessors divide back to whole days and run DateFromDays. Arithmetic
 * builds a new value through a checked path and keeps the kind. Conversions between local time and
 * UTC ask Clock for its offset at the moment of the call, so their results, and the Unix times of
 * values not already UTC, depend on the clock's state.
 */
#include "engine/text/DateTime.h"

#include <cmath>
#include <stdexcept>

#include "engine/text/Clock.h"

namespace engine {
namespace {

constexpr int64_t kDaysToUnixEpoch = 719'162;  // 0001-01-01 to 1970-01-01

// Called while the members are initialised, so an out-of-range value never becomes an object. Both
// 0 and MaxTicks are allowed.
int64_t CheckedTicks(int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) throw std::out_of_range("date-time out of range");
    return ticks;
}

// Days since 0001-01-01 of a valid date (the civil-date algorithm on a March-based year).
int64_t DaysFromDate(int32_t year, int32_t month, int32_t day) {
    // January and February count as the end of the previous year, which puts the leap day last,
    // where it shifts no other month.
    int64_t y = year - (month <= 2 ? 1 : 0);
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yearOfEra = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
    // 61 for May.
    int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era is 400 years, or 146,097 days. For 0001-01-01 dayOfEra is 306, and 306 - 719,468 +
    // 719,162 = 0.
    return era * 146'097 + dayOfEra - 719'468 + kDaysToUnixEpoch;
}

struct Civil {
    int32_t year, month, day;
};

// The inverse of DaysFromDate. Day 0 gives z = 306, year 0 of the era and mp = 10, which is
// January, so the year goes up by one to 0001-01-01.
Civil DateFromDays(int64_t days) {
    int64_t z = days - kDaysToUnixEpoch + 719'468;
    int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    int64_t dayOfEra = z - era * 146'097;
    // Takes out the leap days passed so far, so that dividing by 365 does not run into the next
    // year early.
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t mp = (5 * dayOfYear + 2) / 153;
    int32_t day = static_cast<int32_t>(dayOfYear - (153 * mp + 2) / 5 + 1);
    int32_t month = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    int32_t year = static_cast<int32_t>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

int64_t DateTicks(int32_t year, int32_t month, int32_t day) {
    // The month is checked before DaysInMonth is reached, so a bad one is reported here as an
    // invalid date.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month))
        throw std::out_of_range("invalid date");
    return DaysFromDate(year, month, day) * TimeSpan::TicksPerDay;
}

// 24:00 and a leap second of 60 are refused.
int64_t TimeTicks(int32_t hour, int32_t minute, int32_t second, int32_t millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("invalid time of day");
    return TimeSpan(0, hour, minute, second, millisecond).Ticks();
}

// Division rounding down where C++ rounds toward zero: -1 by 10 gives -1, not 0. AddMonths and the
// Unix times need this below zero.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(CheckedTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind)
    : ticks_(DateTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

// No further range check is needed: the time part is under a day, so even 9999-12-31 stays within
// MaxTicks.
DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : ticks_(DateTicks(year, month, day) + TimeTicks(hour, minute, second, millisecond)), kind_(kind) {}

bool DateTime::IsLeapYear(int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The month must be checked before it indexes the table; the year is not checked here.
int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    static constexpr int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("invalid month");
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Negative seconds give instants before 1970; the result has kind Utc.
DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    return UnixEpoch().AddTicks(seconds * TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    return UnixEpoch().AddTicks(milliseconds * TimeSpan::TicksPerMillisecond);
}

int32_t DateTime::Year() const { return DateFromDays(ticks_ / TimeSpan::TicksPerDay).year; }
int32_t DateTime::Month() const { return DateFromDays(ticks_ / TimeSpan::TicksPerDay).month; }
int32_t DateTime::Day() const { return DateFromDays(ticks_ / TimeSpan::TicksPerDay).day; }

// The cast relies on the enum starting with Sunday as 0: day 0 gives 1, Monday.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int32_t DateTime::DayOfYear() const {
    int64_t days = ticks_ / TimeSpan::TicksPerDay;
    return static_cast<int32_t>(days - DaysFromDate(DateFromDays(days).year, 1, 1) + 1);
}

DateTime DateTime::AddTicks(int64_t ticks) const { return DateTime(ticks_ + ticks, kind_); }

DateTime DateTime::AddMilliseconds(double value) const {
    double milliseconds = std::round(value);
    // Written as a negation so that NaN fails too; NaN or infinity must not reach the integer
    // cast.
    if (!(std::fabs(milliseconds) < 1e15)) throw std::out_of_range("date-time out of range");
    return AddTicks(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

// Scaled before the rounding in AddMilliseconds, so 1.0006 seconds add 1001 milliseconds.
DateTime DateTime::AddSeconds(double value) const { return AddMilliseconds(value * 1000); }
DateTime DateTime::AddMinutes(double value) const { return AddMilliseconds(value * 60'000); }
DateTime DateTime::AddHours(double value) const { return AddMilliseconds(value * 3'600'000); }
DateTime DateTime::AddDays(double value) const { return AddMilliseconds(value * 86'400'000); }

DateTime DateTime::AddMonths(int32_t months) const {
    if (months < -120'000 || months > 120'000) throw std::out_of_range("months out of range");
    Civil date = DateFromDays(ticks_ / TimeSpan::TicksPerDay);
    // Months counted from year 0: January 2024 plus one is 24,289, which divides into year 2024
    // and month 2. A day of 31 is then clipped to 29.
    int64_t index = static_cast<int64_t>(date.year) * 12 + (date.month - 1) + months;
    // Rounding down keeps the month within 1 to 12 even when the index is negative; the year check
    // then refuses it.
    auto year = static_cast<int32_t>(FloorDiv(index, 12));
    auto month = static_cast<int32_t>(index - static_cast<int64_t>(year) * 12 + 1);
    if (year < 1 || year > 9999) throw std::out_of_range("date-time out of range");
    int32_t day = std::min(date.day, DaysInMonth(year, month));
    // The time of day is carried over unchanged.
    return DateTime(DateTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int32_t years) const {
    // Checked before multiplying: 10,000 years are exactly the 120,000 months AddMonths accepts.
    // February 29 plus one year becomes February 28.
    if (years < -10'000 || years > 10'000) throw std::out_of_range("years out of range");
    return AddMonths(years * 12);
}

// With an offset of +7 hours, 10:00 local becomes 03:00 UTC. Near either end of the range the
// shift can throw.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(ticks_ - Clock::UtcOffset().Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_ + Clock::UtcOffset().Ticks(), DateTimeKind::Local);
}

// Rounding down matters before 1970: half a second before the epoch is -1, not 0.
int64_t DateTime::ToUnixTimeSeconds() const {
    return FloorDiv(ToUniversalTime().ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    return FloorDiv(ToUniversalTime().ticks_ - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

} // namespace engine
