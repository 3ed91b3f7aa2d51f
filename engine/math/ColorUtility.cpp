/*
 * Translates between colours and their HTML text. Parsing takes one of two paths, chosen by a
 * leading '#': hex digits go to ParseHex, anything else is looked up in a table of names. Both
 * produce a Color32 that is widened to Color at the end. Formatting goes the other way, narrowing
 * to Color32 before writing the digits.
 */
#include "engine/math/ColorUtility.h"

#include "engine/text/Strings.h"

#include <array>
#include <optional>

namespace engine::ColorUtility {

namespace {

struct NamedColor {
    std::string_view name;
    Color32 color;
};

// These values differ from the Color constants of the same name: "green" is (0, 128, 0) here, and
// full green is "lime".
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {255, 0, 0, 255}},        {"cyan", {0, 255, 255, 255}},     {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},   {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},   {"lime", {0, 255, 0, 255}},       {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}},  {"silver", {192, 192, 192, 255}}, {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},        {"orange", {255, 165, 0, 255}},   {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},     {"green", {0, 128, 0, 255}},      {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},       {"teal", {0, 128, 128, 255}},     {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};


// Hex digits, one or two per component (a single digit d stands for dd).
std::optional<Color32> ParseHex(std::string_view digits) {
    // Lengths other than 3 and 4 are tried as two digits per component, so the next check lets
    // through just 6 and 8 and rejects the rest, including an empty string.
    const std::size_t width = (digits.size() == 3 || digits.size() == 4) ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
    std::array<std::uint8_t, 4> components{0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size() / width; ++i) {
        int value = 0;
        for (std::size_t k = 0; k < 2; ++k) {
            // At width 1 the same digit is read twice, so "F80" becomes FF, 88, 00.
            const int digit = HexDigitValue(digits[i * width + (width == 2 ? k : 0)]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        components[i] = static_cast<std::uint8_t>(value);
    }
    return Color32{components[0], components[1], components[2], components[3]};
}

std::string Hex(std::initializer_list<std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}

} // namespace

bool TryParseHtmlString(std::string_view text, Color& color) {
    std::optional<Color32> parsed;
    if (!text.empty() && text[0] == '#') {
        parsed = ParseHex(text.substr(1));
    } else {
        // The loop runs on after a match, which is harmless because the names are unique.
        for (const auto& named : kNamedColors)
            if (Equals(text, named.name, StringComparison::OrdinalIgnoreCase)) parsed = named.color;
    }
    if (!parsed) return false;
    color = *parsed;
    return true;
}

std::string ToHtmlStringRGB(Color color) {
    // The narrowing clamps and rounds, so a component of 2.0 is written as FF.
    const Color32 c = color;
    return Hex({c.r, c.g, c.b});
}

std::string ToHtmlStringRGBA(Color color) {
    const Color32 c = color;
    return Hex({c.r, c.g, c.b, c.a});
}

} // namespace engine::ColorUtility
