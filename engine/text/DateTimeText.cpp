// DateTime to and from text, invariant culture.
#include <array>
#include <vector>

#include "engine/text/Clock.h"
#include "engine/text/DateTime.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                      "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kDays = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// A field letter repeated `count` times, or literal text when field is 0.
struct Token {
    char field = 0;
    int count = 0;
    std::string literal;
};

bool IsField(char c) { return std::string_view("dfFghHKmMstyz").find(c) != std::string_view::npos; }

std::vector<Token> Tokenize(std::string_view format) {
    std::vector<Token> tokens;
    auto literal = [&](std::string_view text) {
        if (tokens.empty() || tokens.back().field != 0) tokens.push_back({});
        tokens.back().literal += text;
    };
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        if (c == '%' && i + 1 < format.size() && IsField(format[i + 1])) {
            tokens.push_back({format[i + 1], 1, {}});
            i += 2;
        } else if (IsField(c)) {
            size_t end = i;
            while (end < format.size() && format[end] == c) ++end;
            tokens.push_back({c, static_cast<int>(end - i), {}});
            i = end;
        } else if (c == '\'' || c == '"') {
            size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) throw FormatError("unterminated quote in date format");
            literal(format.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (c == '\\') {
            if (i + 1 >= format.size()) throw FormatError("escape at end of date format");
            literal(format.substr(i + 1, 1));
            i += 2;
        } else {
            literal(format.substr(i, 1));
            ++i;
        }
    }
    return tokens;
}

// The pattern behind a one-letter standard format; `universal` asks to convert to UTC first.
std::string_view ExpandStandard(std::string_view format, bool& universal) {
    universal = false;
    if (format.empty()) return "MM/dd/yyyy HH:mm:ss";
    if (format.size() != 1) return format;
    switch (format[0]) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'm': case 'M': return "MMMM dd";
    case 'o': case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r': case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'U': universal = true; return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'y': case 'Y': return "yyyy MMMM";
    default: throw FormatError("unknown date format");
    }
}

std::string Padded(int64_t value, int width) { return ToString(value, "D" + std::to_string(width)); }

std::string Offset(TimeSpan offset, int count) {
    std::string out = offset.Ticks() < 0 ? "-" : "+";
    TimeSpan whole = offset.Duration();
    out += Padded(whole.Hours() + 24 * whole.Days(), count == 1 ? 1 : 2);
    if (count >= 3) out += ":" + Padded(whole.Minutes(), 2);
    return out;
}

void Write(std::string& out, const Token& token, const DateTime& value) {
    int n = token.count;
    switch (token.field) {
    case 0: out += token.literal; break;
    case 'd':
        if (n <= 2) out += Padded(value.Day(), n);
        else out += kDays[static_cast<int>(value.DayOfWeek())].substr(0, n == 3 ? 3 : std::string_view::npos);
        break;
    case 'M':
        if (n <= 2) out += Padded(value.Month(), n);
        else out += kMonths[value.Month() - 1].substr(0, n == 3 ? 3 : std::string_view::npos);
        break;
    case 'y': out += n <= 2 ? Padded(value.Year() % 100, n) : Padded(value.Year(), n); break;
    case 'h': out += Padded(value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, std::min(n, 2)); break;
    case 'H': out += Padded(value.Hour(), std::min(n, 2)); break;
    case 'm': out += Padded(value.Minute(), std::min(n, 2)); break;
    case 's': out += Padded(value.Second(), std::min(n, 2)); break;
    case 'f': case 'F': {
        if (n > 7) throw FormatError("too many fraction digits in date format");
        std::string digits = Padded(value.Ticks() % TimeSpan::TicksPerSecond, 7).substr(0, n);
        if (token.field == 'F') {
            while (!digits.empty() && digits.back() == '0') digits.pop_back();
            if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
    }
    case 't': out += std::string_view(value.Hour() < 12 ? "AM" : "PM").substr(0, n == 1 ? 1 : 2); break;
    case 'K':
        if (value.Kind() == DateTimeKind::Utc) out += 'Z';
        else if (value.Kind() == DateTimeKind::Local) out += Offset(Clock::UtcOffset(), 3);
        break;
    case 'z': out += Offset(Clock::UtcOffset(), n); break;
    case 'g': out += "A.D."; break;
    default: break;
    }
}

// Reads a text against the tokens of a format.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool Read(const std::vector<Token>& tokens);
    std::optional<DateTime> Result(DateTimeStyles styles) const;

private:
    bool Number(int minDigits, int maxDigits, int& value);
    bool Name(const auto& names, bool abbreviated, int& index);
    bool Offset(bool allowZ, bool optional);
    bool ReadToken(const Token& token);

    std::string_view text_;
    size_t pos_ = 0;
    int year_ = 1, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0;
    int64_t fraction_ = 0;
    bool hasDate_ = false, twelveHour_ = false, pm_ = false;
    std::optional<TimeSpan> offset_;
    bool zulu_ = false;
};

bool Reader::Number(int minDigits, int maxDigits, int& value) {
    int digits = 0;
    value = 0;
    while (digits < maxDigits && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
        value = value * 10 + (text_[pos_++] - '0');
        ++digits;
    }
    return digits >= minDigits;
}

bool Reader::Name(const auto& names, bool abbreviated, int& index) {
    for (size_t i = 0; i < names.size(); ++i) {
        std::string_view name = abbreviated ? names[i].substr(0, 3) : names[i];
        if (Equals(text_.substr(pos_, name.size()), name, StringComparison::OrdinalIgnoreCase)) {
            pos_ += name.size();
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool Reader::Offset(bool allowZ, bool optional) {
    if (allowZ && pos_ < text_.size() && (text_[pos_] == 'Z' || text_[pos_] == 'z')) {
        ++pos_;
        offset_ = TimeSpan();
        zulu_ = true;
        return true;
    }
    if (pos_ >= text_.size() || (text_[pos_] != '+' && text_[pos_] != '-')) return optional;
    bool negative = text_[pos_++] == '-';
    int hours = 0, minutes = 0;
    if (!Number(1, 2, hours)) return false;
    if (pos_ < text_.size() && text_[pos_] == ':') {
        ++pos_;
        if (!Number(2, 2, minutes)) return false;
    }
    if (hours > 14 || minutes > 59) return false;
    TimeSpan offset(hours, minutes, 0);
    offset_ = negative ? -offset : offset;
    return true;
}

bool Reader::ReadToken(const Token& token) {
    int n = token.count;
    int index = 0;
    switch (token.field) {
    case 0:
        if (text_.substr(pos_, token.literal.size()) != token.literal) return false;
        pos_ += token.literal.size();
        return true;
    case 'd':
        if (n >= 3) return Name(kDays, n == 3, index);
        hasDate_ = true;
        return Number(n, 2, day_);
    case 'M':
        hasDate_ = true;
        if (n >= 3) {
            if (!Name(kMonths, n == 3, index)) return false;
            month_ = index + 1;
            return true;
        }
        return Number(n, 2, month_);
    case 'y':
        hasDate_ = true;
        if (n <= 2) {
            if (!Number(n, 2, year_)) return false;
            year_ += year_ <= 29 ? 2000 : 1900;
            return true;
        }
        return Number(n, std::max(n, 4), year_);
    case 'h': twelveHour_ = true; return Number(std::min(n, 2), 2, hour_);
    case 'H': return Number(std::min(n, 2), 2, hour_);
    case 'm': return Number(std::min(n, 2), 2, minute_);
    case 's': return Number(std::min(n, 2), 2, second_);
    case 'f': case 'F': {
        if (n > 7) return false;
        size_t start = pos_;
        int digits = 0;
        if (!Number(token.field == 'f' ? n : 0, n, digits)) return false;
        int read = static_cast<int>(pos_ - start);
        fraction_ = digits;
        for (int k = read; k < 7; ++k) fraction_ *= 10;
        return true;
    }
    case 't':
        if (pos_ < text_.size() && (text_[pos_] == 'A' || text_[pos_] == 'a' || text_[pos_] == 'P' || text_[pos_] == 'p')) {
            pm_ = text_[pos_] == 'P' || text_[pos_] == 'p';
            ++pos_;
            if (n >= 2) {
                if (pos_ >= text_.size() || (text_[pos_] != 'M' && text_[pos_] != 'm')) return false;
                ++pos_;
            }
            return true;
        }
        return false;
    case 'K': return Offset(true, true);
    case 'z': return Offset(false, false);
    case 'g': return Name(std::array<std::string_view, 1>{"A.D."}, false, index);
    default: return false;
    }
}

bool Reader::Read(const std::vector<Token>& tokens) {
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        // A "." or "," just before F digits is optional along with them.
        if (token.field == 0 && i + 1 < tokens.size() && tokens[i + 1].field == 'F' &&
            (token.literal.ends_with('.') || token.literal.ends_with(','))) {
            std::string_view before = std::string_view(token.literal).substr(0, token.literal.size() - 1);
            if (text_.substr(pos_, before.size()) != before) return false;
            pos_ += before.size();
            if (pos_ < text_.size() && text_[pos_] == token.literal.back()) {
                ++pos_;
                if (!ReadToken(tokens[i + 1])) return false;
            }
            ++i;
            continue;
        }
        if (!ReadToken(token)) return false;
    }
    return pos_ == text_.size();
}

std::optional<DateTime> Reader::Result(DateTimeStyles styles) const {
    int hour = hour_;
    if (twelveHour_) {
        if (hour < 1 || hour > 12) return std::nullopt;
        hour = hour % 12 + (pm_ ? 12 : 0);
    } else if (pm_ && hour < 12) {
        hour += 12;
    }
    if (year_ < 1 || year_ > 9999 || month_ < 1 || month_ > 12 || day_ < 1 || day_ > DateTime::DaysInMonth(year_, month_) ||
        hour > 23 || minute_ > 59 || second_ > 59)
        return std::nullopt;
    DateTime date = hasDate_ ? DateTime(year_, month_, day_) : Clock::Today();
    DateTime value = DateTime(date.Date().Ticks() + TimeSpan(0, hour, minute_, second_).Ticks() + fraction_);
    if (!offset_) return value;
    DateTime utc = DateTime(value.Ticks() - offset_->Ticks(), DateTimeKind::Utc);
    if (styles == DateTimeStyles::AdjustToUniversal || (styles == DateTimeStyles::RoundtripKind && zulu_)) return utc;
    return utc.ToLocalTime();
}

} // namespace

std::string DateTime::ToString(std::string_view format) const {
    bool universal = false;
    std::vector<Token> tokens = Tokenize(ExpandStandard(format, universal));
    DateTime value = universal ? ToUniversalTime() : *this;
    std::string out;
    for (const Token& token : tokens) Write(out, token, value);
    return out;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format, DateTimeStyles styles) {
    bool universal = false;
    std::vector<Token> tokens;
    try {
        tokens = Tokenize(ExpandStandard(format, universal));
    } catch (const FormatError&) {
        return std::nullopt;
    }
    Reader reader(text);
    if (!reader.Read(tokens)) return std::nullopt;
    try {
        return reader.Result(styles);
    } catch (const std::out_of_range&) {
        return std::nullopt;  // a zone shift past the calendar's ends
    }
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, DateTimeStyles styles) {
    auto value = TryParseExact(text, format, styles);
    if (!value) throw FormatError("text is not a date-time of format '" + std::string(format) + "'");
    return *value;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, DateTimeStyles styles) {
    static constexpr std::string_view formats[] = {
        "yyyy-M-d'T'H:mm:ss.FFFFFFFK", "yyyy-M-d H:mm:ss.FFFFFFFK", "yyyy-M-d'T'H:mmK", "yyyy-M-d H:mmK",
        "yyyy-M-d", "M/d/yyyy H:mm:ss.FFFFFFF", "M/d/yyyy h:mm:ss tt", "M/d/yyyy H:mm", "M/d/yyyy h:mm tt",
        "M/d/yyyy",
    };
    std::string trimmed = Trim(text);
    for (std::string_view format : formats)
        if (auto value = TryParseExact(trimmed, format, styles)) return value;
    return std::nullopt;
}

DateTime DateTime::Parse(std::string_view text, DateTimeStyles styles) {
    auto value = TryParse(text, styles);
    if (!value) throw FormatError("text is not a date-time");
    return *value;
}

} // namespace engine
