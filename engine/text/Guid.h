#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit identifier kept in the byte order of its text form.
class Guid {
public:
    constexpr Guid() = default;
    explicit constexpr Guid(const std::array<uint8_t, 16>& bytes) : bytes_(bytes) {}

    static Guid NewGuid();  // random, version 4
    static constexpr Guid Empty() { return Guid(); }
    // Accepts the "D", "N", "B" ({...}) and "P" ((...)) forms, any case, surrounding white space.
    static std::optional<Guid> TryParse(std::string_view text);
    static Guid Parse(std::string_view text);  // FormatError

    // "D" (or empty): 36 lower-case characters with hyphens; "N": 32 hex digits;
    // "B" and "P": the "D" form in braces or parentheses. Raises FormatError for other formats.
    std::string ToString(std::string_view format = {}) const;
    const std::array<uint8_t, 16>& Bytes() const { return bytes_; }

    bool operator==(const Guid&) const = default;

private:
    std::array<uint8_t, 16> bytes_{};
};

inline std::string ToString(const Guid& value, std::string_view format) { return value.ToString(format); }

} // namespace engine
