#include "backend/localization/StringExtension.h"

#include "backend/localization/LocalizationService.h"
#include "backend/localization/ThaiGlyphAdjuster.h"

#include "engine/text/Strings.h"
#include "engine/text/Utf16.h"

#include <algorithm>

namespace StringExtension {
namespace {

bool IsPinyin(char16_t c) {
    static const std::u16string tones = u"āáǎàōóǒòēéěèīíǐìūúǔùüǘǚǜǖ";
    return tones.find(c) != std::u16string::npos;
}

template <typename Test>
bool AnyUnit(std::string_view text, Test test) {
    const std::u16string units = engine::ToUtf16(text);
    return std::any_of(units.begin(), units.end(), test);
}

} // namespace

std::string Translate(const std::string& key, bool isThaiAdjust) {
    std::string text = ParceNewLine(Localization::LocalizationService::Instance()->GetTextByKey(key));
    if (isThaiAdjust && engine::ContainsThai(text)) return ThaiGlyphAdjuster::Adjust(text);
    return text;
}

std::string ParceNewLine(const std::optional<std::string>& text) {
    if (!text || text->empty()) return "";
    return engine::Replace(*text, "\\n", "\n");
}

std::string RemoveAt(std::string_view text, std::int32_t index) {
    return engine::Utf16Substring(text, 0, index) + engine::Utf16Substring(text, index + 1);
}

bool HasChineseCharacters(std::string_view text) {
    return AnyUnit(text, [](char16_t c) { return engine::IsChinese(c); });
}

bool HasPinyin(std::string_view text) { return AnyUnit(text, IsPinyin); }

bool HasChineseCharactersAndPinyin(std::string_view text) {
    return AnyUnit(text, [](char16_t c) { return engine::IsChinese(c) || IsPinyin(c); });
}

} // namespace StringExtension
