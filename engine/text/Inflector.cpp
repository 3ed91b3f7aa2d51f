#include "engine/text/Inflector.h"

#include "engine/text/Strings.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

struct Forms {
    std::string_view singular;
    std::string_view plural;
};

// Nouns whose plural the rules do not make, and regular plurals the rules would read back wrongly.
constexpr std::array kTable = {
    Forms{"man", "men"},         Forms{"woman", "women"},   Forms{"child", "children"}, Forms{"person", "people"},
    Forms{"foot", "feet"},       Forms{"tooth", "teeth"},   Forms{"goose", "geese"},    Forms{"mouse", "mice"},
    Forms{"ox", "oxen"},         Forms{"sheep", "sheep"},   Forms{"fish", "fish"},      Forms{"deer", "deer"},
    Forms{"knife", "knives"},    Forms{"wife", "wives"},    Forms{"life", "lives"},     Forms{"leaf", "leaves"},
    Forms{"loaf", "loaves"},     Forms{"half", "halves"},   Forms{"shelf", "shelves"},  Forms{"wolf", "wolves"},
    Forms{"calf", "calves"},     Forms{"thief", "thieves"}, Forms{"scarf", "scarves"},  Forms{"tomato", "tomatoes"},
    Forms{"potato", "potatoes"}, Forms{"mango", "mangoes"}, Forms{"hero", "heroes"},    Forms{"bus", "buses"},
    Forms{"gas", "gases"},       Forms{"quiz", "quizzes"},
};

bool IsVowel(char c) { return std::string_view("aeiou").find(c) != std::string_view::npos; }

bool EndsIn(std::string_view word, std::string_view end) { return word.ends_with(end); }

// A noun of the table in either form, or none.
const Forms* Listed(std::string_view word) {
    for (const Forms& forms : kTable)
        if (word == forms.singular || word == forms.plural) return &forms;
    return nullptr;
}

// Whether a noun outside the table reads as a plural: it ends in s, but not in the -ss, -us
// and -is of singular nouns (glass, cactus, tennis).
bool ReadsPlural(std::string_view word) {
    return EndsIn(word, "s") && !EndsIn(word, "ss") && !EndsIn(word, "us") && !EndsIn(word, "is");
}

std::string RegularPlural(std::string_view word) {
    const std::string stem(word);
    if (word.size() >= 2 && EndsIn(word, "y") && !IsVowel(word[word.size() - 2]))
        return stem.substr(0, stem.size() - 1) + "ies";
    for (std::string_view end : {"s", "x", "z", "ch", "sh"})
        if (EndsIn(word, end)) return stem + "es";
    return stem + "s";
}

std::string RegularSingular(std::string_view word) {
    const std::string stem(word);
    if (word.size() > 3 && EndsIn(word, "ies")) return stem.substr(0, stem.size() - 3) + "y";
    // -es after x, ch, sh and ss is the ending; after a single s, z or o it is the noun's own e
    // (houses, sizes, shoes), the exceptions being in the table.
    for (std::string_view end : {"xes", "ches", "shes", "sses"})
        if (EndsIn(word, end)) return stem.substr(0, stem.size() - 2);
    return stem.substr(0, stem.size() - 1);
}

// `noun` with its last word made by `inflect` from its lower-case form, keeping a capital.
template <typename Inflect>
std::string Inflected(std::string_view noun, Inflect inflect) {
    const std::size_t space = noun.find_last_of(' ');
    const std::size_t start = space == std::string_view::npos ? 0 : space + 1;
    const std::string_view last = noun.substr(start);
    if (last.empty()) return std::string(noun);
    std::string made = inflect(ToLowerInvariant(last));
    if (std::isupper(static_cast<unsigned char>(last.front())))
        made.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(made.front())));
    return std::string(noun.substr(0, start)) + made;
}

} // namespace

std::string Singular(std::string_view noun) {
    return Inflected(noun, [](const std::string& word) {
        if (const Forms* forms = Listed(word)) return std::string(forms->singular);
        return ReadsPlural(word) ? RegularSingular(word) : word;
    });
}

std::string Plural(std::string_view noun) {
    return Inflected(noun, [](const std::string& word) {
        if (const Forms* forms = Listed(word)) return std::string(forms->plural);
        return ReadsPlural(word) ? word : RegularPlural(word);
    });
}

} // namespace engine
