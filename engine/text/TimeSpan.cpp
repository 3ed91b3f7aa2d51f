/*
 * Builds time spans from fractional units and turns them into text. The factories share one
 * rounding helper. Formatting works on the absolute value, splits off the part below a second,
 * then writes the default layout or walks a custom format one run of equal characters at a time.
 * Only the default layout writes a sign, so a custom format gives the same text for a span and its
 * negation.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>

#include "engine/text/NumberFormat.h"

namespace engine {
namespace {

// Rounds value × scale milliseconds to the nearest whole millisecond, half away from zero.
TimeSpan FromUnits(double value, double millisecondsPerUnit) {
    // For example, 1.0004 seconds become 1000.4, round to 1000 ms and are stored as 10,000,000
    // ticks.
    double milliseconds = value * millisecondsPerUnit;
    return TimeSpan(static_cast<int64_t>(std::round(milliseconds)) * TimeSpan::TicksPerMillisecond);
}

std::string Padded(int64_t value, int width) { return ToString(value, "D" + std::to_string(width)); }

// The first `count` digits of the seven-digit tick fraction; trimmed of trailing zeros for F.
std::string Fraction(int64_t fractionTicks, size_t count, bool trim) {
    // The digits are cut from the left, so the leading zeros count: 50,000 ticks are "0050000",
    // and three digits of that are "005". Further digits are dropped, not rounded.
    std::string digits = Padded(fractionTicks, 7).substr(0, count);
    if (trim) {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    }
    return digits;
}

// Needs i below format.size(); the result is then at least 1, which keeps the loop in ToString
// moving.
size_t RunLength(std::string_view format, size_t i) {
    size_t end = i;
    while (end < format.size() && format[end] == format[i]) ++end;
    return end - i;
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, 1); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, 1000); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, 60'000); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, 3'600'000); }
TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, 86'400'000); }

std::string TimeSpan::ToString(std::string_view format) const {
    TimeSpan whole = Duration();
    int64_t fraction = whole.ticks_ % TicksPerSecond;
    if (format.empty()) {
        std::string out = ticks_ < 0 ? "-" : "";
        if (whole.Days() != 0) out += std::to_string(whole.Days()) + ".";
        out += Padded(whole.Hours(), 2) + ":" + Padded(whole.Minutes(), 2) + ":" + Padded(whole.Seconds(), 2);
        if (fraction != 0) out += "." + Padded(fraction, 7);
        return out;
    }
    std::string out;
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        size_t run = RunLength(format, i);
        switch (c) {
        // The run length is the minimum width, so "ddd" writes 5 days as "005".
        case 'd': out += Padded(whole.Days(), static_cast<int>(run)); break;
        case 'h': out += Padded(whole.Hours(), run >= 2 ? 2 : 1); break;
        case 'm': out += Padded(whole.Minutes(), run >= 2 ? 2 : 1); break;
        case 's': out += Padded(whole.Seconds(), run >= 2 ? 2 : 1); break;
        case 'f': case 'F':
            if (run > 7) throw FormatError("too many fraction digits in time format");
            out += Fraction(fraction, run, c == 'F');
            break;
        case '\'': case '"': {
            size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) throw FormatError("unterminated quote in time format");
            out += format.substr(i + 1, close - i - 1);
            // Replaces the run with the whole quoted length, both quotes included, so "':'"
            // advances by three.
            run = close - i + 1;
            break;
        }
        case '\\':
            if (i + 1 >= format.size()) throw FormatError("escape at end of time format");
            out += format[i + 1];
            // An escape takes exactly two characters, whatever the run of backslashes was.
            run = 2;
            break;
        default: throw FormatError("unexpected character in time format");
        }
        if ((c == 'h' || c == 'm' || c == 's') && run > 2) throw FormatError("time field too long");
        i += run;
    }
    return out;
}

} // namespace engine
