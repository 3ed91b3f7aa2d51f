/*
 * Turns a language value into its English name through a constant table, whose strings have static
 * storage, so the returned view stays valid.
 */
#include "engine/app/SystemLanguage.h"

#include <array>

namespace engine {

// The table's order must match the enumeration: a name inserted in the middle would shift all the
// later ones.
std::string_view SystemLanguageName(SystemLanguage language) {
    // Indexed by the enumeration's value.
    static constexpr std::array<std::string_view, 43> kNames{
        "Afrikaans",  "Arabic",        "Basque",     "Belarusian",        "Bulgarian",          "Catalan",
        "Chinese",    "Czech",         "Danish",     "Dutch",             "English",            "Estonian",
        "Faroese",    "Finnish",       "French",     "German",            "Greek",              "Hebrew",
        "Hungarian",  "Icelandic",     "Indonesian", "Italian",           "Japanese",           "Korean",
        "Latvian",    "Lithuanian",    "Norwegian",  "Polish",            "Portuguese",         "Romanian",
        "Russian",    "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",            "Swedish",
        "Thai",       "Turkish",       "Ukrainian",  "Vietnamese",        "ChineseSimplified",  "ChineseTraditional",
        "Unknown",
    };
    // A negative value turns into a huge index here, so it too falls back to the last entry,
    // "Unknown".
    auto index = static_cast<std::size_t>(language);
    return index < kNames.size() ? kNames[index] : kNames.back();
}

} // namespace engine
