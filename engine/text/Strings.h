#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class StringComparison { Ordinal, OrdinalIgnoreCase };
enum class StringSplitOptions { None, RemoveEmptyEntries };

// Case mapping of the invariant culture for ASCII and Latin-1 letters; other text is unchanged.
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

// White space is what the platform's Char.IsWhiteSpace accepts (ASCII spaces and controls
// 9-13, U+0085, U+00A0 and the Unicode space separators).
bool IsWhiteSpace(char32_t c);
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
bool IsNullOrEmpty(std::string_view text);
bool IsNullOrWhiteSpace(std::string_view text);

std::vector<std::string> Split(std::string_view text, char separator, StringSplitOptions options = StringSplitOptions::None);
// An empty separator leaves the text whole.
std::vector<std::string> Split(std::string_view text, std::string_view separator, StringSplitOptions options = StringSplitOptions::None);
std::string Join(std::string_view separator, const std::vector<std::string>& parts);
// Every occurrence of from, left to right; an empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

bool Equals(std::string_view a, std::string_view b, StringComparison comparison = StringComparison::Ordinal);

// The value of a hexadecimal digit (either case), or -1.
int HexDigitValue(char c);
bool StartsWith(std::string_view text, std::string_view prefix, StringComparison comparison = StringComparison::Ordinal);
bool EndsWith(std::string_view text, std::string_view suffix, StringComparison comparison = StringComparison::Ordinal);
bool Contains(std::string_view text, std::string_view part, StringComparison comparison = StringComparison::Ordinal);

// Pads to a total width counted in UTF-16 code units.
std::string PadLeft(std::string_view text, int32_t totalWidth, char padding = ' ');
std::string PadRight(std::string_view text, int32_t totalWidth, char padding = ' ');

} // namespace engine
