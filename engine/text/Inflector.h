#pragma once
#include <string>
#include <string_view>

namespace engine {

// The singular and plural of an English noun: the regular rules (-s; -es after s, x, z, ch and
// sh; -ies after a consonant and y) and a table of nouns that follow none of them (men, feet,
// knives, sheep, ...). A noun already in the asked form is kept. Of several words the last is
// inflected ("ice cream" -> "ice creams"); a capital first letter stays one.
std::string Singular(std::string_view noun);
std::string Plural(std::string_view noun);

} // namespace engine
