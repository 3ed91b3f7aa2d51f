/*
 * Splits text into lower-case runs of letters and apostrophes; everything else separates words.
 */
#include "tools/standin/SpokenWords.h"

#include <cctype>

namespace standin {

std::vector<std::string> SpokenWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The added space closes a word that ends the text.
    for (char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

} // namespace standin
