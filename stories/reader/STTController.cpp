/*
 * Cuts texts into words and scores a spoken text against the expected one. SplitString makes word
 * lists, Compare walks two such lists place by place, CalculateSimilarity turns an edit distance
 * into a score from 0 to 1, and LevenshteinDistance counts the edits. Nothing is kept between
 * calls; the one side effect is that Compare can wrap words of the caller's spoken list in colour
 * tags.
 */
#include "stories/reader/STTController.h"

#include "engine/text/Strings.h"
#include "engine/text/Utf16.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace ESL {

namespace {

// Longest first, so that " , " wins over " " where both start.
constexpr std::array<std::string_view, 17> kSeparators = {" , ", " . ", " ? ", " ! ", " ,", " .", " ?", " !", ", ",
                                                          ". ",  "? ",  "! ",  ",",   ".",  "?",  "!",  " "};

constexpr std::string_view kMissOpen = "<color=#ff0000ff>";
constexpr std::string_view kMissClose = "</color>";

} // namespace

int32_t STTController::LevenshteinDistance(std::string_view source, std::string_view target) {
    if (source == target) return 0;
    const std::u16string a = engine::ToUtf16(source);
    const std::u16string b = engine::ToUtf16(target);
    if (a.empty()) return static_cast<int32_t>(b.size());
    if (b.empty()) return static_cast<int32_t>(a.size());
    std::vector<int32_t> previous(b.size() + 1);
    std::vector<int32_t> current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = static_cast<int32_t>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<int32_t>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int32_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
        }
        // Two rows are enough: the finished row becomes previous, which is why the result is read
        // from previous after the loop.
        std::swap(previous, current);
    }
    return previous[b.size()];
}

std::vector<std::string> STTController::SplitString(std::string_view text) {
    std::vector<std::string> words;
    std::string current;
    for (std::size_t i = 0; i < text.size();) {
        const auto separator = std::find_if(kSeparators.begin(), kSeparators.end(),
                                            [&](std::string_view s) { return text.substr(i, s.size()) == s; });
        if (separator == kSeparators.end()) {
            current += text[i++];
            continue;
        }
        words.push_back(std::move(current));
        current.clear();
        i += separator->size();
    }
    // The rest after the last separator is an entry too, so "Hi, you." gives "Hi", "you" and "",
    // and an empty text gives one empty entry.
    words.push_back(std::move(current));
    return words;
}

double STTController::CalculateSimilarity(std::string_view source, std::string_view target) {
    if (source.empty() || target.empty()) return 0.0;
    if (source == target) return 1.0;
    // "cat" against "cart" has distance 1 and longer length 4, so it scores 1 - 1/4 = 0.75. The
    // length counts UTF-16 units like the distance, which keeps the quotient at 1 or below.
    const double longer = static_cast<double>(std::max(engine::Utf16Length(source), engine::Utf16Length(target)));
    return 1.0 - static_cast<double>(LevenshteinDistance(source, target)) / longer;
}

float STTController::Compare(const std::vector<std::string>& refText, std::vector<std::string>& speechToText,
                             bool isHighlight) {
    // No spoken word scores 0 rather than zero over zero.
    if (speechToText.empty()) return 0.0f;
    float sum = 0.0f;
    for (std::size_t i = 0; i < speechToText.size() && i < refText.size(); ++i) {
        if (refText[i].empty()) continue;
        const double score =
            CalculateSimilarity(engine::ToLowerInvariant(refText[i]), engine::ToLowerInvariant(speechToText[i]));
        sum += static_cast<float>(score);
        if (isHighlight && score < 1.0)
            speechToText[i] = std::string(kMissOpen) + speechToText[i] + std::string(kMissClose);
    }
    // Expected "the cat" and spoken "the cart now" sum to 1 + 0.75 over three spoken words, about
    // 0.58.
    return sum / static_cast<float>(speechToText.size());
}

} // namespace ESL
