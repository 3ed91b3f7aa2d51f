#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Raised for a malformed format pattern or a text that does not have the expected form.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Numbers to text, invariant culture ("." decimals, "," groups, "%" without a space).
// Standard formats: D, E, F, G, N, P, R, X/x, each with an optional precision ("F2", "D3").
// Custom formats: 0 # . , % ; with quoted literals and "\" escapes ("00", "#,##0", "0.0", "00:00").
// Doubles are rounded to 15 significant digits and floats to 7 before a format applies its own
// rounding, which is half away from zero. An empty format gives the shortest round-trip text
// ("1.5", "0.1", "1E-05"). D and X on a float or double raise FormatError.
std::string ToString(int32_t value, std::string_view format = {});
std::string ToString(int64_t value, std::string_view format = {});
std::string ToString(uint32_t value, std::string_view format = {});
std::string ToString(uint64_t value, std::string_view format = {});
std::string ToString(float value, std::string_view format = {});
std::string ToString(double value, std::string_view format = {});

} // namespace engine
