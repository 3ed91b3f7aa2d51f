#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The translation call every screen uses, and small string tests for Chinese
// text. Indexes and characters are counted in UTF-16 units.
namespace StringExtension {

// The key's text in the current language ("[EMPTY]" for an empty key, the key
// itself when the table lacks it), with "\n" escapes as line breaks; Thai text
// goes through the glyph adjuster when isThaiAdjust is set. Texts handed to the
// system (share sheet, notifications) pass false.
std::string Translate(const std::string& key, bool isThaiAdjust = true);
// Every backslash-n pair as a line break; nothing gives "".
std::string ParceNewLine(const std::optional<std::string>& text);
std::string RemoveAt(std::string_view text, std::int32_t index);
bool HasChineseCharacters(std::string_view text);
bool HasPinyin(std::string_view text);
bool HasChineseCharactersAndPinyin(std::string_view text);

} // namespace StringExtension
