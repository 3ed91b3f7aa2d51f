/*
 * Turns integers and floating-point values into text by way of a decimal digit string, so that
 * rounding and layout work on decimal digits and not on binary fractions. Each ToString overload
 * packs its value into a Source, and Format picks the route: fixed words for NaN and the
 * infinities, Standard for a letter with up to two digits, Custom for the rest. Both routes shift
 * the scale of a Number copy if needed, call Round, and only then write digits. Round may raise
 * the scale by a carry, so code that reads the scale for layout must run after it.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// A decimal number 0.d1d2d3... x 10^scale; digits has no leading or trailing zeros, empty for zero.
struct Number {
    // 1200 is held as digits "12" with scale 4, and 0.05 as "5" with scale -1.
    std::string digits;
    int scale = 0;
    bool negative = false;

    bool IsZero() const { return digits.empty(); }
    // The digit at an index of digits, '0' outside them (also for negative indexes).
    char At(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
};

// Restores the canonical form after digits were built or cut. Zero must end with scale 0, because
// the writers take the scale as the count of integer digits and would print "00" for an empty
// number of scale 2.
void Normalize(Number& n) {
    size_t end = n.digits.find_last_not_of('0');
    n.digits.resize(end == std::string::npos ? 0 : end + 1);
    if (n.digits.empty()) n.scale = 0;
}

Number FromUnsigned(uint64_t magnitude, bool negative) {
    Number n;
    n.digits = std::to_string(magnitude);
    if (magnitude == 0) n.digits.clear();
    n.scale = static_cast<int>(n.digits.size());
    n.negative = negative;
    Normalize(n);
    return n;
}

// significant == 0 asks for the shortest text that reads back to the same value.
template <typename T>
Number FromFloating(T value, int significant) {
    char buffer[64];
    auto result = significant > 0
        ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1)
        : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, result.ptr - buffer);
    Number n;
    n.negative = std::signbit(value);
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') n.digits += c;
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    // from_chars accepts a leading "-" but not a "+".
    if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    n.scale = exponent + 1;
    Normalize(n);
    return n;
}

// Keeps the first `keep` digits, rounding half away from zero.
void Round(Number& n, int keep) {
    // The cut lies at least one place left of the first digit, so the value is below a tenth of
    // the rounding unit and becomes zero.
    if (keep < 0) {
        n.digits.clear();
        n.scale = 0;
        return;
    }
    if (keep >= static_cast<int>(n.digits.size())) return;
    // Only the first dropped digit decides. With keep at 0 it is the leading digit itself: 0.5
    // rounded to an integer has digits "5" and scale 0, and becomes "1" with scale 1.
    bool up = n.digits[keep] >= '5';
    n.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && n.digits[i] == '9') n.digits[i--] = '0';
        if (i >= 0) {
            ++n.digits[i];
        } else {
            // All kept digits were 9 (or none were kept), so the number gains a place: "999" cut
            // to two digits becomes "00", then "100", and the scale grows by one. Normalize then
            // trims it to "1".
            n.digits.insert(n.digits.begin(), '1');
            ++n.scale;
        }
    }
    Normalize(n);
}

// What a value brings to the formatter.
struct Source {
    bool integer = false;
    uint64_t bits = 0;  // two's-complement bits of an integer, for hexadecimal
    Number precise;     // exact for integers; 15 (double) or 7 (float) significant digits otherwise
    double value = 0;
    bool single = false;

    // The cast back to float matters: the shortest text is sought among floats, so 0.1f gives
    // "0.1" and not the longer digits of its double value. The cast is exact because value was
    // widened from a float.
    Number Shortest() const {
        return single ? FromFloating(static_cast<float>(value), 0) : FromFloating(value, 0);
    }
    Number WithDigits(int significant) const {
        return single ? FromFloating(static_cast<float>(value), significant) : FromFloating(value, significant);
    }
};

// Writes the part before the point, "0" if there is none. pos counts the digits still to come,
// this one included, so a comma follows whenever a multiple of three remains: 1234567 gives
// "1,234,567".
void AppendInteger(std::string& out, const Number& n, bool groups) {
    if (n.scale <= 0) {
        out += '0';
        return;
    }
    for (int pos = n.scale; pos >= 1; --pos) {
        out += n.At(n.scale - pos);
        if (groups && pos > 1 && (pos - 1) % 3 == 0) out += ',';
    }
}

// F, N and P: a fixed number of decimals.
std::string Fixed(Number n, int decimals, bool groups, std::string_view suffix) {
    // scale digits stand before the point, so scale + decimals is the number of digits to keep.
    // 1.005 arrives as "1005" with scale 1; F2 keeps 3 digits and the dropped 5 rounds it up to
    // "1.01".
    Round(n, n.scale + decimals);
    // The sign is chosen after rounding, so -0.001 under F2 gives "0.00" and not "-0.00".
    std::string out = n.negative && !n.IsZero() ? "-" : "";
    AppendInteger(out, n, groups);
    if (decimals > 0) {
        out += '.';
        // At supplies zeros on both sides of the stored digits: 0.05 has scale -1, so index -1
        // yields the 0 and index 0 the 5.
        for (int k = 0; k < decimals; ++k) out += n.At(n.scale + k);
    }
    out += suffix;
    return out;
}

std::string Exponent(int value, int minDigits, bool plusSign) {
    std::string digits = std::to_string(std::abs(value));
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return (value < 0 ? "-" : plusSign ? "+" : "") + digits;
}

std::string Scientific(Number n, int decimals, char e) {
    // One digit stands before the point, hence the extra one. A carry shows up in the exponent:
    // 9.99 under E1 becomes "1.0E+001".
    Round(n, decimals + 1);
    std::string out = n.negative && !n.IsZero() ? "-" : "";
    out += n.At(0);
    if (decimals > 0) {
        out += '.';
        for (int k = 1; k <= decimals; ++k) out += n.At(k);
    }
    out += e;
    out += Exponent(n.IsZero() ? 0 : n.scale - 1, 3, true);
    return out;
}

// G: fixed notation unless the exponent falls outside the digits shown.
std::string General(const Number& n, int maxDigits, char e) {
    std::string out = n.negative && !n.IsZero() ? "-" : "";
    if (n.IsZero()) return out + "0";
    int count = static_cast<int>(n.digits.size());
    // The lower bound keeps 0.0001 (scale -3) in fixed notation, while 0.00001 (scale -4) becomes
    // "1E-05". Above, 1e15 has scale 16 and, with 15 digits allowed, is written "1E+15".
    if (n.scale > maxDigits || n.scale < -3) {
        out += n.digits[0];
        if (count > 1) out += "." + n.digits.substr(1);
        out += e;
        out += Exponent(n.scale - 1, 2, true);
        return out;
    }
    AppendInteger(out, n, false);
    if (count > n.scale) {
        out += '.';
        for (int k = n.scale; k < count; ++k) out += n.At(k);
    }
    return out;
}

std::string Hex(uint64_t bits, int minDigits, bool upper) {
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    // Runs at least once, so zero still gives one digit.
    do {
        out.insert(out.begin(), alphabet[bits & 15]);
        bits >>= 4;
    } while (bits != 0);
    if (static_cast<int>(out.size()) < minDigits) out.insert(0, minDigits - out.size(), '0');
    return out;
}

std::string Standard(const Source& src, char kind, int precision, bool hasPrecision) {
    switch (kind) {
    case 'D': case 'd': {
        if (!src.integer) throw FormatError("format D applies to integers only");
        // The stored digits lost their trailing zeros; scale minus their count puts them back, so
        // "12" with scale 4 reads "1200". precision then is the least number of digits, not
        // counting the sign.
        std::string digits = src.precise.IsZero() ? "0" : src.precise.digits + std::string(src.precise.scale - src.precise.digits.size(), '0');
        if (static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
        return (src.precise.negative ? "-" : "") + digits;
    }
    case 'X': case 'x':
        if (!src.integer) throw FormatError("format X applies to integers only");
        return Hex(src.bits, precision, kind == 'X');
    case 'F': case 'f':
        return Fixed(src.precise, hasPrecision ? precision : 2, false, "");
    case 'N': case 'n':
        return Fixed(src.precise, hasPrecision ? precision : 2, true, "");
    case 'P': case 'p': {
        Number n = src.precise;
        // Two more places multiply by 100: 0.25 has scale 0 and becomes 25. Zero is left alone to
        // keep its scale at 0.
        if (!n.IsZero()) n.scale += 2;
        return Fixed(n, hasPrecision ? precision : 2, true, "%");
    }
    case 'E': case 'e':
        return Scientific(src.precise, hasPrecision ? precision : 6, kind);
    case 'G': case 'g': case 'R': case 'r': {
        char e = (kind == 'g' || kind == 'r') ? 'e' : 'E';
        if (src.integer) {
            Number n = src.precise;
            // Without a precision an integer keeps all its digits and never turns to an exponent;
            // the 1 covers zero, whose scale is 0. With G2, 1234 is cut to "12" with scale 4 and
            // gives "1.2E+03". R ignores a precision.
            int digits = precision > 0 && kind != 'R' && kind != 'r' ? precision : std::max(1, n.scale);
            Round(n, digits);
            return General(n, digits, e);
        }
        // Digits are taken anew from the value, not from precise, which was already cut to 15 or 7
        // digits.
        if (precision > 0 && kind != 'R' && kind != 'r') return General(src.WithDigits(precision), precision, e);
        Number n = src.Shortest();
        // The limit grows with the digits needed, so a value whose shortest text has 17 digits is
        // not pushed into exponent form at 15.
        return General(n, std::max(static_cast<int>(n.digits.size()), src.single ? 7 : 15), e);
    }
    default:
        throw FormatError("unknown number format");
    }
}

// Splits a custom format into its ';' sections, keeping quoted text and escapes whole.
std::vector<std::string_view> Sections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            size_t close = format.find(c, i + 1);
            i = close == std::string_view::npos ? format.size() : close;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// Formats with one custom section. writeSign puts "-" before a negative value that does not
// round to zero (a negative section writes its own sign, if any).
std::string CustomSection(Number n, std::string_view section, bool writeSign) {
    int digitCount = 0, decimalPos = -1, firstZero = INT_MAX, lastZero = 0, scaleAdjust = 0;
    int thousandPos = -1, thousandCount = 0;
    bool groups = false;
    // First pass: counts placeholders and finds the point, the commas and the scaling, since the
    // digits must be rounded before the first one is written. The second pass below has to skip
    // quotes and escapes in the same way, or the two would disagree on the placeholders.
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        switch (c) {
        case '#': ++digitCount; break;
        case '0':
            if (firstZero == INT_MAX) firstZero = digitCount;
            lastZero = ++digitCount;
            break;
        case '.':
            if (decimalPos < 0) decimalPos = digitCount;
            break;
        case ',':
            // What a comma means depends on what follows it. One with a digit placeholder after it
            // asks for grouping; those directly before the point, or at the end of the integer
            // placeholders, each divide by 1000. "0,," turns 1234567 into "1", and "#,##0," turns
            // it into "1,235".
            if (digitCount > 0 && decimalPos < 0) {
                if (thousandPos >= 0) {
                    if (thousandPos == digitCount) {
                        ++thousandCount;
                        break;
                    }
                    // A digit placeholder came after the previous comma, so that one was for
                    // grouping. The new comma is now the candidate for scaling.
                    groups = true;
                }
                thousandPos = digitCount;
                thousandCount = 1;
            }
            break;
        case '%': scaleAdjust += 2; break;
        case '\\': ++i; break;
        case '\'': case '"': {
            size_t close = section.find(c, i + 1);
            i = close == std::string_view::npos ? section.size() : close;
            break;
        }
        default: break;
        }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
        if (thousandPos == decimalPos) scaleAdjust -= 3 * thousandCount;
        else groups = true;
    }
    if (!n.IsZero()) n.scale += scaleAdjust;
    // Rounds to the number of placeholders after the point. It must follow the change of scale, so
    // that 0.125 under "0%" rounds as 12.5 and gives "13%".
    Round(n, n.scale + (digitCount - decimalPos));

    // The first 0 before the point and the last 0 after it set the least number of digits,
    // whatever "#" stands between: "#0#" asks for two integer digits, "0.0#" for one decimal.
    int minInt = firstZero < decimalPos ? decimalPos - firstZero : 0;
    int minFrac = lastZero > decimalPos ? lastZero - decimalPos : 0;
    std::string intDigits;
    for (int pos = n.scale; pos >= 1; --pos) intDigits += n.At(n.scale - pos);
    if (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(0, minInt - intDigits.size(), '0');
    // Starts with a digit for each decimal placeholder, then drops trailing zeros down to minFrac:
    // 1.5 under "0.0#" goes from "50" to "5".
    std::string frac;
    for (int k = 0; k < digitCount - decimalPos; ++k) frac += n.At(n.scale + k);
    while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0') frac.pop_back();

    std::string out = writeSign && n.negative && !n.IsZero() ? "-" : "";
    int intLeft = static_cast<int>(intDigits.size());
    // Writes the next integer digit, and a comma when a multiple of three digits remains.
    auto emitInt = [&] {
        int pos = intLeft--;
        out += intDigits[intDigits.size() - pos];
        if (groups && pos > 1 && (pos - 1) % 3 == 0) out += ',';
    };
    int placeholder = 0;
    size_t fracIndex = 0;
    bool pointSeen = false;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        switch (c) {
        case '#': case '0':
            if (placeholder < decimalPos) {
                // Integer digits are aligned to the right. The first placeholder also writes the
                // surplus: 12345 under "00" writes four digits there and one at the second. With
                // fewer digits than placeholders, the leading ones write nothing. 130 under
                // "00:00" is padded to "0130" and gives "01:30".
                int placeholdersLeft = decimalPos - placeholder;
                while (intLeft > placeholdersLeft) emitInt();
                if (intLeft == placeholdersLeft && intLeft > 0) emitInt();
            } else if (fracIndex < frac.size()) {
                out += frac[fracIndex++];
            }
            ++placeholder;
            break;
        case '.':
            if (!pointSeen) {
                pointSeen = true;
                while (intLeft > 0) emitInt();
                if (!frac.empty()) out += '.';
            }
            break;
        case ',': break;
        case '\\':
            if (i + 1 < section.size()) out += section[++i];
            break;
        case '\'': case '"': {
            size_t close = section.find(c, i + 1);
            size_t end = close == std::string_view::npos ? section.size() : close;
            out += section.substr(i + 1, end - i - 1);
            i = end;
            break;
        }
        default: out += c; break;
        }
    }
    return out;
}

bool RoundsToZero(Number n, std::string_view section) {
    // Re-using the section formatter keeps one definition of its rounding.
    std::string text = CustomSection(n, section, false);
    return std::none_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// A section left empty counts as absent: negative values then fall back to the first section with
// a "-" put in front.
std::string Custom(const Source& src, std::string_view format) {
    std::vector<std::string_view> sections = Sections(format);
    const Number& n = src.precise;
    bool hasNegative = sections.size() >= 2 && !sections[1].empty();
    bool hasZero = sections.size() >= 3 && !sections[2].empty();
    if (hasZero && (n.IsZero() || RoundsToZero(n, n.negative && hasNegative ? sections[1] : sections[0])))
        return CustomSection(Number{}, sections[2], false);
    if (n.negative && hasNegative) return CustomSection(n, sections[1], false);
    return CustomSection(n, sections[0], true);
}

std::string Format(const Source& src, std::string_view format) {
    // Must come first: for these values precise was never filled and would print as zero.
    if (!src.integer && !std::isfinite(src.value)) {
        if (std::isnan(src.value)) return "NaN";
        return src.value < 0 ? "-Infinity" : "Infinity";
    }
    if (format.empty()) return Standard(src, 'G', 0, false);
    // At most two digits may follow the letter. "F100" is therefore a custom format with a literal
    // "F1" and two placeholders.
    bool standard = std::isalpha(static_cast<unsigned char>(format[0])) && format.size() <= 3 &&
        std::all_of(format.begin() + 1, format.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!standard) return Custom(src, format);
    int precision = 0;
    if (format.size() > 1) std::from_chars(format.data() + 1, format.data() + format.size(), precision);
    return Standard(src, format[0], precision, format.size() > 1);
}

Source IntegerSource(uint64_t magnitude, bool negative, uint64_t bits) {
    Source src;
    src.integer = true;
    src.bits = bits;
    src.precise = FromUnsigned(magnitude, negative);
    return src;
}

uint64_t Magnitude(int64_t value) {
    // Negates in unsigned arithmetic, where the lowest int64_t is well defined; its signed
    // negation would overflow.
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

} // namespace

std::string ToString(int32_t value, std::string_view format) {
    // The cast to 32 bits keeps a negative number at eight hexadecimal digits: -1 under X gives
    // "FFFFFFFF", not sixteen F's.
    return Format(IntegerSource(Magnitude(value), value < 0, static_cast<uint32_t>(value)), format);
}

std::string ToString(int64_t value, std::string_view format) {
    return Format(IntegerSource(Magnitude(value), value < 0, static_cast<uint64_t>(value)), format);
}

std::string ToString(uint32_t value, std::string_view format) {
    return Format(IntegerSource(value, false, value), format);
}

std::string ToString(uint64_t value, std::string_view format) {
    return Format(IntegerSource(value, false, value), format);
}

std::string ToString(float value, std::string_view format) {
    Source src;
    src.value = value;
    src.single = true;
    if (std::isfinite(value)) src.precise = FromFloating(value, 7);
    return Format(src, format);
}

std::string ToString(double value, std::string_view format) {
    Source src;
    src.value = value;
    // 15 digits hide binary noise: 0.1 + 0.2 enters the F, N, P, E and custom formats as 0.3,
    // while the empty format goes back to the value and shows 0.30000000000000004.
    if (std::isfinite(value)) src.precise = FromFloating(value, 15);
    return Format(src, format);
}

} // namespace engine
