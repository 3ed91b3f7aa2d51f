/*
 * Lays out one word as slots and letter tiles, and decides which letter is missing and which words
 * fit. Playable should hold before Build, whose tile loop needs enough different letters to
 * finish.
 */
#include "activities/tracing/spelling/SPL2WordRow.h"

#include "foundation/utility/QuorShuffleListExtensions.h"

#include "engine/math/Random.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace SPL2WordRow {
namespace {

constexpr int FirstLetter = 97;     // 'a'
constexpr int PastLastLetter = 123; // one past 'z'

} // namespace

// For "cat" with missing 1, the slots show "c", "" and "t", and the tiles are "a" plus two random
// letters. The missing letter goes in first, so the draws can't repeat it as written.
Row Build(const std::string& word, std::size_t missing) {
    Row row;
    row.missing = missing;
    std::vector<std::string> randomChars;
    for (std::size_t i = 0; i < word.size(); ++i) {
        Slot slot{static_cast<int>(i), word.substr(i, 1), {}};
        if (i == missing) {
            slot.wordCorrect = slot.text;
            slot.text.clear();
            row.missingShape = slot.shape;
            randomChars.push_back(slot.wordCorrect);
        }
        row.slots.push_back(std::move(slot));
    }
    while (randomChars.size() < word.size()) {
        const std::string letter(1, static_cast<char>(engine::Random::Range(FirstLetter, PastLastLetter)));
        if (std::find(randomChars.begin(), randomChars.end(), letter) == randomChars.end())
            randomChars.push_back(letter);
    }
    QuorShuffleListExtensions::Shuffle(randomChars);
    std::vector<std::size_t> order(word.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    while (!order.empty()) {
        // Each index is removed as it is drawn, so every letter is laid out exactly once.
        std::string tile = randomChars[QuorShuffleListExtensions::RemoveRandom(order)];
        std::transform(tile.begin(), tile.end(), tile.begin(), [](unsigned char c) { return std::tolower(c); });
        row.tiles.push_back(std::move(tile));
    }
    return row;
}

// With length 5, "2,4" gives 2, while "7", "1x" and an empty string fall back to a random
// position.
std::size_t MissingIndex(const std::string& missingIndex, std::size_t length) {
    const auto first = missingIndex.substr(0, missingIndex.find(','));
    std::size_t index = 0;
    const auto* end = first.data() + first.size();
    const auto [last, error] = std::from_chars(first.data(), end, index);
    if (!first.empty() && error == std::errc{} && last == end && index < length) return index;
    return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(length)));
}

bool Playable(const std::string& word) {
    return !word.empty() && word.size() <= kShapeCount && word.find(' ') == std::string::npos;
}

} // namespace SPL2WordRow
