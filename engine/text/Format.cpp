#include "engine/text/Format.h"

#include <charconv>

#include "engine/text/Strings.h"

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' '; }

void SkipSpaces(std::string_view pattern, size_t& i) {
    while (i < pattern.size() && IsSpace(pattern[i])) ++i;
}

// Reads a run of decimal digits at i; fails when there is none.
int ReadNumber(std::string_view pattern, size_t& i) {
    size_t start = i;
    while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') ++i;
    int value = 0;
    auto result = std::from_chars(pattern.data() + start, pattern.data() + i, value);
    if (start == i || result.ec != std::errc() || value >= 1000000) throw FormatError("bad format item");
    return value;
}

} // namespace

std::string FormatArgs(std::string_view pattern, const FormatArg* args, size_t count) {
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i++];
        if (c == '}') {
            if (i < pattern.size() && pattern[i] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw FormatError("unmatched '}' in format");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i < pattern.size() && pattern[i] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t index = ReadNumber(pattern, i);
        SkipSpaces(pattern, i);
        int alignment = 0;
        if (i < pattern.size() && pattern[i] == ',') {
            ++i;
            SkipSpaces(pattern, i);
            bool left = i < pattern.size() && pattern[i] == '-';
            if (left) ++i;
            alignment = ReadNumber(pattern, i);
            if (left) alignment = -alignment;
            SkipSpaces(pattern, i);
        }
        std::string itemFormat;
        if (i < pattern.size() && pattern[i] == ':') {
            ++i;
            // Braces inside the format string are written doubled.
            while (i < pattern.size()) {
                char f = pattern[i];
                if ((f == '}' || f == '{') && i + 1 < pattern.size() && pattern[i + 1] == f) {
                    itemFormat += f;
                    i += 2;
                } else if (f == '}') {
                    break;
                } else if (f == '{') {
                    throw FormatError("unexpected '{' in format item");
                } else {
                    itemFormat += f;
                    ++i;
                }
            }
        }
        if (i >= pattern.size() || pattern[i] != '}') throw FormatError("unterminated format item");
        ++i;
        if (index >= count) throw FormatError("format index has no argument");
        std::string text = args[index].write(args[index].value, itemFormat);
        out += alignment < 0 ? PadRight(text, -alignment) : PadLeft(text, alignment);
    }
    return out;
}

} // namespace engine
