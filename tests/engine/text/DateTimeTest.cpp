/*
 * Checks dates, time spans and the clock against texts and numbers worked out by hand. Each
 * `DateTimeTest` starts from the same fixed instant and offset, so results that depend on the
 * current time or the local zone are the same on every machine. Some tests set the clock anew, and
 * the next `SetUp` puts it back. Several expectations rest on equality ignoring the kind of a
 * date, so the kind is checked apart where it matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/text/Clock.h"
#include "engine/text/Format.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A fixed clock at 2024-05-01 03:20:30.123 UTC, 10:20:30.123 local, at UTC+7.
class DateTimeTest : public testing_support::EngineFixture {
protected:
    // The instant is given as UTC and the offset apart, so local time is 03:20 + 7 hours = 10:20.
    // The tests on zones, parsing and today's date all rely on this offset.
    void SetUp() override { Clock::Set(DateTime(2024, 5, 1, 3, 20, 30, 123, DateTimeKind::Utc), TimeSpan(7, 0, 0)); }
};

// The same instant read in each form the clock offers. `Today` is the local date at midnight, and
// the Unix times count from the UTC side: 1714533630 is 03:20:30, not 10:20:30.
TEST_F(DateTimeTest, ClockReadsTheFixedInstant) {
    EXPECT_EQ(Clock::UtcNow().ToString("o"), "2024-05-01T03:20:30.1230000Z");
    EXPECT_EQ(Clock::Now().ToString("yyyy-MM-dd'T'HH:mm:ss.fffK"), "2024-05-01T10:20:30.123+07:00");
    EXPECT_EQ(Clock::Today().ToString("s"), "2024-05-01T00:00:00");
    EXPECT_EQ(Clock::UtcOffsetMinutes(), 420);
    EXPECT_EQ(Clock::UnixTimeSeconds(), 1714533630);
    EXPECT_EQ(Clock::UnixTimeMilliseconds(), 1714533630123);

    // Here the instant is given as local time, so the offset is taken away to get UTC: 08:00 -
    // (-5:30) = 13:30. Hours and minutes of a negative offset are both negative, which makes -330
    // minutes.
    Clock::Set(DateTime(2024, 1, 1, 8, 0, 0, DateTimeKind::Local), TimeSpan(-5, -30, 0));
    EXPECT_EQ(Clock::UtcNow().ToString("u"), "2024-01-01 13:30:00Z");
    EXPECT_EQ(Clock::UtcOffsetMinutes(), -330);
    EXPECT_EQ(Clock::Now().ToString("zzz|zz|z"), "-05:30|-05|-5");
}

// A stepped clock stands until a frame and then moves by each frame's unscaled time, across
// midnight into the next day (and year); a paused game (time scale 0) still moves it, and Set
// ends the stepping.
TEST_F(DateTimeTest, ASteppedClockMovesWithTheFramesAcrossMidnight) {
    Clock::SetStepped(DateTime(2026, 12, 31, 23, 59, 59, DateTimeKind::Local), TimeSpan(7, 0, 0));
    const auto now = [] { return Clock::Now().ToString("yyyy-MM-dd HH:mm:ss.fff"); };
    EXPECT_EQ(now(), "2026-12-31 23:59:59.000");
    // Three frames of 0.25 seconds reach .750 and the fourth lands exactly on midnight. A quarter
    // is exact in binary, so no rounding error builds up and the texts can be compared to the
    // millisecond.
    Step(3, 0.25f);
    EXPECT_EQ(now(), "2026-12-31 23:59:59.750");
    EXPECT_EQ(Clock::Today(), DateTime(2026, 12, 31));
    Step(1, 0.25f);
    EXPECT_EQ(now(), "2027-01-01 00:00:00.000");
    EXPECT_EQ(Clock::Today(), DateTime(2027, 1, 1));
    // The local year has turned while UTC is still seven hours behind, in the old one.
    EXPECT_EQ(Clock::UtcNow().ToString("u"), "2026-12-31 17:00:00Z");
    EXPECT_EQ(Clock::UtcOffsetMinutes(), 420);

    // Scaled time stands still from here on, so the half second that the next two frames add can
    // only come from unscaled time.
    engine::Time::timeScale(0.0f);
    Step(2, 0.25f);
    EXPECT_EQ(now(), "2027-01-01 00:00:00.500");

    // After `Set`, four more frames, a full second, must leave the clock where it is.
    Clock::Set(DateTime(2027, 1, 1, 8, 0, 0, DateTimeKind::Local), TimeSpan(7, 0, 0));
    Step(4, 0.25f);
    EXPECT_EQ(now(), "2027-01-01 08:00:00.000");
}

// Runs one date through standard one-letter formats and custom patterns, then checks the cases
// that depend on the kind of the date, and the formats that must throw.
TEST_F(DateTimeTest, Formats) {
    DateTime local = Clock::Now();
    DateTime utc = Clock::UtcNow();
    // The 60 milliseconds tell the fraction letters apart: "fff" writes 060, "FFF" drops the
    // trailing zero and gives 06, and a single "F" has only a zero to write, so the point goes as
    // well. The kind is unspecified, so "K" writes nothing.
    DateTime plain(2024, 5, 1, 15, 4, 5, 60);
    const std::pair<const char*, const char*> cases[] = {
        {"u", "2024-05-01 15:04:05Z"},
        {"", "05/01/2024 15:04:05"},
        {"MMMM", "May"},
        {"MMM dd, yyyy", "May 01, 2024"},
        {"dddd", "Wednesday"},
        {"ddd d M yy", "Wed 1 5 24"},
        {"HH:mm", "15:04"},
        {"hh:mm tt", "03:04 PM"},
        {"h:m:s t", "3:4:5 P"},
        {"MM/dd/yyyy HH:mm:ss", "05/01/2024 15:04:05"},
        {"dd/MM/yyyy", "01/05/2024"},
        {"yyyyMMdd", "20240501"},
        {"yyyy-MM-dd'T'HH:mm:ss.fffK", "2024-05-01T15:04:05.060"},
        {"ss.FFF|ss.ff|s.F", "05.06|05.06|5"},
        {"'at' HH\\h mm \"min\"", "at 15h 04 min"},
        {"%d", "1"},
        {"D", "Wednesday, 01 May 2024"},
        {"R", "Wed, 01 May 2024 15:04:05 GMT"},
    };
    for (auto [format, expected] : cases) EXPECT_EQ(plain.ToString(format), expected) << format;
    EXPECT_EQ(utc.ToString("yyyy-MM-dd'T'HH:mm:ss.fffK"), "2024-05-01T03:20:30.123Z");
    EXPECT_EQ(local.ToString("u"), "2024-05-01 10:20:30Z");  // "u" does not convert
    // Unlike "u", "U" converts to UTC first: 10:20:30 local becomes 03:20:30.
    EXPECT_EQ(local.ToString("U"), "Wednesday, 01 May 2024 03:20:30");
    // Midnight is hour 12 on a twelve-hour clock, not 00.
    EXPECT_EQ(DateTime(2024, 5, 1, 0, 30, 0).ToString("hh tt"), "12 AM");
    EXPECT_EQ(Format("{0:yyyy}-{0:MM}", plain), "2024-05");
    // A quote left open and a single letter that names no standard format are both errors, not
    // text to be copied.
    EXPECT_THROW(plain.ToString("'open"), FormatError);
    EXPECT_THROW(plain.ToString("q"), FormatError);
}

// Calendar rules at their edges: leap days, century years, and the first and last dates that can
// be held.
TEST_F(DateTimeTest, CalendarFields) {
    DateTime leap(2024, 2, 29, 23, 59, 59, 999);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    // 31 days of January and 29 of February make 60.
    EXPECT_EQ(leap.DayOfYear(), 60);
    EXPECT_EQ(leap.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(leap.Millisecond(), 999);
    EXPECT_EQ(leap.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(leap.TimeOfDay(), TimeSpan(0, 23, 59, 59, 999));
    // A default date is 1 January of year 1, a Monday.
    EXPECT_EQ(DateTime().DayOfWeek(), DayOfWeek::Monday);
    // A millisecond has 10,000 ticks, so 9,999 more after the last millisecond reach the very last
    // tick without passing it.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
    // 1900 is divisible by 100 but not by 400, so it has no 29 February; 2000 has one.
    EXPECT_EQ(DateTime(1900, 3, 1).AddDays(-1).Day(), 28);
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
    // A day or hour that does not exist throws rather than rolling over into the next one, and so
    // does arithmetic that leaves the range.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), std::out_of_range);
}

TEST_F(DateTimeTest, Arithmetic) {
    DateTime start(2024, 1, 31, 12, 0, 0);
    // A day the target month lacks becomes that month's last day: 31 January plus one month is 29
    // February, and two months back is 30 November.
    EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 12, 0, 0));
    EXPECT_EQ(start.AddMonths(-2), DateTime(2023, 11, 30, 12, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(start.AddHours(36), DateTime(2024, 2, 2, 0, 0, 0));
    EXPECT_EQ(start.AddMinutes(-90), DateTime(2024, 1, 31, 10, 30, 0));
    // Seconds are rounded to whole milliseconds: 1000.4 goes down to 1000 and 1000.5 up to 1001,
    // which leaves 0 and 1 in the millisecond field.
    EXPECT_EQ(start.AddSeconds(1.0004).Millisecond(), 0);
    EXPECT_EQ(start.AddSeconds(1.0005).Millisecond(), 1);
    EXPECT_EQ(start.AddDays(0.5), DateTime(2024, 2, 1));
    // February 2024 has 29 days, and starting at 06:00 takes off a quarter of one: 28 days and 18
    // hours, or 28.75 days.
    TimeSpan gap = DateTime(2024, 3, 1) - DateTime(2024, 2, 1, 6, 0, 0);
    EXPECT_EQ(gap.Days(), 28);
    EXPECT_EQ(gap.Hours(), 18);
    EXPECT_DOUBLE_EQ(gap.TotalDays(), 28.75);
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
    // Comparison looks at the date and time only, so two dates of different kinds are equal even
    // where they name different instants.
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc), DateTime(2024, 1, 1, DateTimeKind::Local));
    EXPECT_EQ(start.AddDays(1).Kind(), DateTimeKind::Unspecified);
}

// Conversions between kinds at UTC+7, and Unix times on both sides of 1970. A date that already
// has the wanted kind is left as it is.
TEST_F(DateTimeTest, ZonesAndUnixTime) {
    DateTime utc(2024, 5, 1, 3, 0, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 10);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(DateTime(2024, 5, 1, 10, 0, 0).ToUniversalTime().Hour(), 3);  // unspecified counts as local
    EXPECT_EQ(DateTime(2024, 5, 1, 3, 0, 0).ToLocalTime().Hour(), 10);      // and as UTC the other way

    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
    // The text ends in Z though the date is local: "u" prints the hour as it stands, here 0 + 7.
    // The next line shows that the instant is still 0.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).ToLocalTime().ToString("u"), "1970-01-01 07:00:00Z");
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).ToLocalTime().ToUnixTimeSeconds(), 0);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1714533630123), Clock::UtcNow());
    // Half a second before 1970 is second -1: the division rounds down, where plain integer
    // division would give 0. Milliseconds need no rounding and give -500.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeMilliseconds(), -500);
}

// The expected text ends with "K", so each case checks the kind as well as the time: Z for UTC,
// +07:00 for local and nothing for unspecified.
TEST_F(DateTimeTest, ParseIsoAndInvariantTexts) {
    struct Case {
        const char* text;
        const char* expected;  // written as "yyyy-MM-dd HH:mm:ss.fff" with K
        DateTimeStyles styles;
    };
    // Without a style, a text with a zone becomes local: 10:20:30Z reads as 17:20:30+07:00.
    // `RoundtripKind` keeps Z as UTC but still turns a numeric offset into local time:
    // 10:20:30-02:30 is 12:50:30 UTC, so 19:50:30. Dates with slashes have the month first.
    const Case cases[] = {
        {"2024-05-01T10:20:30Z", "2024-05-01 17:20:30.000+07:00", DateTimeStyles::None},
        {"2024-05-01T10:20:30Z", "2024-05-01 10:20:30.000Z", DateTimeStyles::RoundtripKind},
        {"2024-05-01T10:20:30+07:00", "2024-05-01 03:20:30.000Z", DateTimeStyles::AdjustToUniversal},
        {"2024-05-01T10:20:30-02:30", "2024-05-01 19:50:30.000+07:00", DateTimeStyles::RoundtripKind},
        {"2024-05-01T10:20:30.123Z", "2024-05-01 10:20:30.123Z", DateTimeStyles::AdjustToUniversal},
        {"2024-05-01T10:20:30.1234567", "2024-05-01 10:20:30.123", DateTimeStyles::None},
        {"2024-05-01 10:20:30", "2024-05-01 10:20:30.000", DateTimeStyles::None},
        {"2024-05-01T10:20", "2024-05-01 10:20:00.000", DateTimeStyles::None},
        {" 2024-05-01 ", "2024-05-01 00:00:00.000", DateTimeStyles::None},
        {"05/01/2024 10:20:30", "2024-05-01 10:20:30.000", DateTimeStyles::None},
        {"5/1/2024 1:20:30 PM", "2024-05-01 13:20:30.000", DateTimeStyles::None},
        {"12/31/2023", "2023-12-31 00:00:00.000", DateTimeStyles::None},
    };
    for (const Case& c : cases) {
        auto value = DateTime::TryParse(c.text, c.styles);
        // Ends the test on a failed parse, since the next line reads the value.
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(value->ToString("yyyy-MM-dd HH:mm:ss.fffK"), c.expected) << c.text;
    }
    // Fields out of range, an unknown zone letter, a month of 13 and text left over after the zone
    // all give no value; `Parse` throws for such texts.
    for (const char* bad : {"", "2024-13-01", "2023-02-29", "2024-05-01T25:00:00", "2024-05-01T10:20:30X",
                            "13/01/2024", "yesterday", "2024-05-01T10:20:30+07:00 extra"})
        EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
    EXPECT_THROW(DateTime::Parse("nope"), FormatError);
}

// "o" writes the offset of a local date, and `RoundtripKind` turns it back into the same time and
// kind. Equality ignores the kind, so both are checked.
TEST_F(DateTimeTest, RoundTripsThroughText) {
    DateTime local = Clock::Now();
    DateTime back = DateTime::Parse(local.ToString("o"), DateTimeStyles::RoundtripKind);
    EXPECT_EQ(back, local);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    DateTime utc = DateTime::Parse(Clock::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss.fffK"), DateTimeStyles::RoundtripKind);
    EXPECT_EQ(utc, Clock::UtcNow());
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);

    // "u" reads back the same wall time, whatever the kind.
    DateTime sortable = DateTime::ParseExact(local.ToString("u"), "u");
    EXPECT_EQ(sortable.ToString("u"), local.ToString("u"));
    EXPECT_EQ(sortable.Kind(), DateTimeKind::Unspecified);
    // "u" has a space between date and time, so a text with a T does not match it.
    EXPECT_THROW(DateTime::ParseExact("2024-05-01T10:20:30Z", "u"), FormatError);

    EXPECT_EQ(DateTime::ParseExact("May 01, 2024", "MMM dd, yyyy"), DateTime(2024, 5, 1));
    // Names of days and months match in either case.
    EXPECT_EQ(DateTime::ParseExact("wednesday, 01 MAY 2024", "D"), DateTime(2024, 5, 1));
    EXPECT_EQ(DateTime::ParseExact("20240501", "yyyyMMdd"), DateTime(2024, 5, 1));
    EXPECT_EQ(DateTime::ParseExact("01/05/2024", "dd/MM/yyyy"), DateTime(2024, 5, 1));
    EXPECT_EQ(DateTime::ParseExact("08:15", "HH:mm"), DateTime(2024, 5, 1, 8, 15, 0));  // today's date
    // "dd" wants two digits, so a single 1 is refused.
    EXPECT_FALSE(DateTime::TryParseExact("1/05/2024", "dd/MM/yyyy"));
}

// Parts, totals and text of a span. Parts are what is left over from the next larger unit, totals
// the whole span in one unit: 86,400 + 7,200 + 180 + 4.5 = 93,784.5 seconds.
TEST(TimeSpanTest, PartsTotalsAndText) {
    TimeSpan span = TimeSpan(1, 2, 3, 4, 500);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.5);
    // The sign goes to the parts too, while the text has a single minus in front.
    EXPECT_EQ((-span).Hours(), -2);
    EXPECT_EQ(span.ToString(), "1.02:03:04.5000000");
    EXPECT_EQ((-TimeSpan(0, 1, 0)).ToString(), "-00:01:00");
    // Separators in a span's pattern must be quoted or escaped. A bare colon is an error, as the
    // last of these lines checks, though a date's pattern takes it.
    EXPECT_EQ(span.ToString("hh':'mm"), "02:03");
    EXPECT_EQ(span.ToString("h':'mm':'ss\\.ff"), "2:03:04.50");
    EXPECT_EQ(span.ToString("d\\.hh\\:mm\\:ss\\.FFF"), "1.02:03:04.5");
    EXPECT_THROW(span.ToString("hh:mm"), FormatError);

    EXPECT_EQ(TimeSpan::FromSeconds(1.5), TimeSpan(0, 0, 0, 1, 500));
    EXPECT_EQ(TimeSpan::FromSeconds(0.0004), TimeSpan());  // whole milliseconds
    EXPECT_EQ(TimeSpan::FromMinutes(1.5).TotalSeconds(), 90);
    EXPECT_EQ(TimeSpan::FromHours(-2).TotalMinutes(), -120);
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(24, 0, 0));
    // 2.5 milliseconds round up to 3, and 3 × 10,000 ticks are 30,000.
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.5).Ticks(), 30'000);
    EXPECT_LT(TimeSpan::FromSeconds(59), TimeSpan(0, 1, 0));
    EXPECT_EQ(TimeSpan(0, 1, 0) - TimeSpan::FromSeconds(30), TimeSpan::FromSeconds(30));
}

} // namespace
