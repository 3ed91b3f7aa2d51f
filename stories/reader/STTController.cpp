#include "stories/reader/STTController.h"

#include "engine/text/Strings.h"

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

std::size_t Levenshtein(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + cost});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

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
    words.push_back(std::move(current));
    return words;
}

double STTController::CalculateSimilarity(std::string_view source, std::string_view target) {
    if (source.empty() || target.empty()) return 0.0;
    if (source == target) return 1.0;
    const double longer = static_cast<double>(std::max(source.size(), target.size()));
    return 1.0 - static_cast<double>(Levenshtein(source, target)) / longer;
}

float STTController::Compare(const std::vector<std::string>& refText, std::vector<std::string>& speechToText,
                             bool isHighlight) {
    if (speechToText.empty()) return 0.0f;
    double sum = 0.0;
    for (std::size_t i = 0; i < speechToText.size(); ++i) {
        double score = 0.0;
        if (i < refText.size() && !refText[i].empty())
            score =
                CalculateSimilarity(engine::ToLowerInvariant(refText[i]), engine::ToLowerInvariant(speechToText[i]));
        sum += score;
        if (isHighlight && score < 1.0)
            speechToText[i] = std::string(kMissOpen) + speechToText[i] + std::string(kMissClose);
    }
    return static_cast<float>(sum / static_cast<double>(speechToText.size()));
}

} // namespace ESL
