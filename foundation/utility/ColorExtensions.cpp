#include "foundation/utility/ColorExtensions.h"

#include "engine/text/Strings.h"

#include <stdexcept>
#include <string>

namespace ColorExtensions {
namespace {

void RemoveAll(std::string& text, std::string_view what) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what)) text.erase(at, what.size());
}

float Byte(const std::string& digits, std::size_t at) {
    const int high = engine::HexDigitValue(digits[at]);
    const int low = engine::HexDigitValue(digits[at + 1]);
    if (high < 0 || low < 0) throw std::invalid_argument("HexToColor: '" + digits.substr(at, 2) + "' is not hexadecimal");
    return static_cast<float>(high * 16 + low) / 255.0f;
}

} // namespace

engine::Color HexToColor(std::string_view text) {
    std::string digits(text);
    RemoveAll(digits, "0x");
    RemoveAll(digits, "#");
    if (digits.size() < 6) throw std::out_of_range("HexToColor: fewer than six digits in '" + std::string(text) + "'");
    const float alpha = digits.size() == 8 ? Byte(digits, 6) : 1.0f;
    return {Byte(digits, 0), Byte(digits, 2), Byte(digits, 4), alpha};
}

} // namespace ColorExtensions
