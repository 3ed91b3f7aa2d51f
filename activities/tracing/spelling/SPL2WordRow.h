#pragma once
#include <cstddef>
#include <string>
#include <vector>

// One word of the spelling runner laid out for play: a shaped slot per
// letter with one left empty, and as many letter tiles as the word has
// letters, the missing letter among distinct random ones.
namespace SPL2WordRow {

// One shape a letter: no word has more letters.
inline constexpr std::size_t kShapeCount = 10;

struct Slot {
    int shape = 0;           // index into the shuffled shape list
    std::string text;        // the letter shown; empty on the empty slot
    std::string wordCorrect; // the expected letter of the empty slot
};

struct Row {
    std::vector<Slot> slots;
    std::size_t missing = 0;        // index of the empty slot
    int missingShape = 0;           // every tile carries the empty slot's shape
    std::vector<std::string> tiles; // in the order they are laid out
};

// A word's letters as slots, the one at `missing` empty (GenerateCharCorrect),
// and its tiles: the missing letter and distinct random lower-case letters,
// shuffled and laid out in random order (RandomChar, GenerateChar).
Row Build(const std::string& word, std::size_t missing);

// The letter a deck card leaves out: its `missing_index` as one whole number
// inside the word; of a list, the first entry; otherwise a random position.
std::size_t MissingIndex(const std::string& missingIndex, std::size_t length);

// A dictionary word the runner can play: one word without blanks, of at most
// as many letters as there are shapes.
bool Playable(const std::string& word);

} // namespace SPL2WordRow
