#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ESL {

// The text comparison of the storybook reader: a spoken text against the
// expected one, word by word.
class STTController {
public:
    // The text cut at blanks and punctuation (the longest separator at each
    // place wins); empty entries are kept.
    static std::vector<std::string> SplitString(std::string_view text);

    // The edit distance (insertion, deletion, substitution each 1) over the
    // UTF-16 code units of the two texts, case-sensitive.
    static int32_t LevenshteinDistance(std::string_view source, std::string_view target);

    // 0 when either text is empty, 1 when they are equal, else
    // 1 - edit distance / length of the longer text.
    static double CalculateSimilarity(std::string_view source, std::string_view target);

    // The mean, over the spoken words, of each word's similarity to the
    // expected word at its place (lower-cased; a place without an expected
    // word scores 0); 0 without spoken words. With isHighlight every spoken
    // word that has an expected word and scores below it is wrapped in red
    // colour tags; a word without one is left as it is.
    static float Compare(const std::vector<std::string>& refText, std::vector<std::string>& speechToText,
                         bool isHighlight);
};

} // namespace ESL
