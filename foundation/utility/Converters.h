#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <string>
#include <string_view>

// The text form of 3D vectors, "x,y,z" with a point as decimal separator,
// and Base64 text.
namespace Converters {

enum class Encoding { UTF8 = 0, Unicode = 1 };  // Unicode: UTF-16, little endian

// Parses "x,y,z"; parentheses and blanks around the parts are allowed, so the
// engine's own "(x, y, z)" reads as well. Anything else, the empty text
// included, raises std::invalid_argument.
engine::Vector3 StringToVector3(std::string_view input);
engine::Vector3 ToVector3(std::string_view input);

// "x,y,z" in the shortest text that reads back to the same floats.
std::string Vector3ToString(engine::Vector3 input);
std::string ToStringFormat(engine::Vector3 vector3);
// The same with z = 0.
std::string ToStringFormat(engine::Vector2 vector2);

// Base64 of the text's bytes in the encoding; no text gives no result.
std::optional<std::string> EncodeBase64(const std::optional<std::string>& text, Encoding encoding = Encoding::UTF8);
// The reverse; text that is not Base64 raises engine::FormatError.
std::optional<std::string> DecodeBase64(const std::optional<std::string>& encodedText,
                                        Encoding encoding = Encoding::UTF8);

} // namespace Converters
