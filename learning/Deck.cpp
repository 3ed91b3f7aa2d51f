/*
 * Prepares the word cards of a deck for play and gathers the addresses of their media. Deck::Init
 * runs WordCard::Init on each card, which takes the letters to hide from missing_index or, when
 * that is empty, draws them at random. Positions count UTF-16 code units throughout, from the
 * length check to the stored missingWord.
 */
#include "learning/Deck.h"

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf16.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// Attempts at hiding a letter: more for longer words.
int HideAttempts(std::size_t length) {
    // Lengths up to 5 get one attempt, 6 and 7 get two, and 8 or more get three.
    if (length < 6) return 1;
    if (length < 8) return 2;
    return 3;
}

// Random positions of the word, never two holding the same letter; an attempt
// that hits a kept position or letter is lost, so fewer may come back.
std::vector<std::int32_t> ChooseHidden(const std::u16string& word) {
    // The word must not be empty, which WordCard::Init checks first. The first attempt is always
    // kept, so at least one letter is hidden. For "banana", drawing 1 and then 3 hits "a" twice
    // and leaves just position 1.
    std::vector<std::int32_t> kept;
    const int attempts = HideAttempts(word.size());
    for (int i = 0; i < attempts; ++i) {
        const std::int32_t position = engine::Random::Range(0, static_cast<int>(word.size()));
        const bool taken = std::any_of(kept.begin(), kept.end(), [&](std::int32_t other) {
            return other == position || word[other] == word[position];
        });
        if (!taken) kept.push_back(position);
    }
    return kept;
}

// The listed positions in order, or nothing when a piece is not a whole
// number or lies outside the word.
std::optional<std::vector<std::int32_t>> ReadHidden(const std::string& list, std::size_t length) {
    // For "cat", "0,2" gives positions 0 and 2, while "0,3" gives nothing because 3 is past the
    // end. Repeated positions pass here and are dropped by WordCard::Init.
    std::vector<std::int32_t> positions;
    for (const std::string& piece : engine::Split(list, ',')) {
        const auto position = engine::TryParseInt32(piece);
        if (!position || *position < 0 || static_cast<std::size_t>(*position) >= length) return std::nullopt;
        positions.push_back(*position);
    }
    return positions;
}

void AppendNonEmpty(std::vector<std::string>& out, const std::vector<std::string>& uris) {
    for (const std::string& uri : uris)
        if (!uri.empty()) out.push_back(uri);
}

} // namespace

// Inside the parentheses img_uri and isMatchSound name the parameters, not the members they
// initialize.
WordCard::WordCard(std::string word, std::string rawMissingWord, std::string img_uri, bool isMatchSound)
    : img_uri(std::move(img_uri)), text(std::move(word)), missing_index(std::move(rawMissingWord)),
      isMatchSound(isMatchSound) {}

bool WordCard::Init() {
    // An empty homophone leaves homophoneList alone, so a list that came with the card's data
    // survives.
    if (!homophone.empty()) homophoneList = engine::Split(homophone, ',');

    // Cleared before the checks, so a card that fails does not keep positions from an earlier
    // call.
    missingWord.clear();
    // An accented letter may take two bytes in UTF-8, so positions in the raw text could fall
    // inside a letter.
    const std::u16string word = engine::ToUtf16(text);
    const auto fail = [this](std::string_view reason) {
        engine::Debug::LogError("WordCard [" + _id + "] \"" + text + "\": " + std::string(reason));
        return false;
    };
    if (word.empty()) return fail("no word to hide letters of");
    std::vector<std::int32_t> found;
    if (missing_index.empty()) {
        found = ChooseHidden(word);
    } else if (auto listed = ReadHidden(missing_index, word.size())) {
        found = std::move(*listed);
    } else {
        return fail("missing_index \"" + missing_index + "\" is not a list of positions inside the word");
    }
    // Keeps the first of each repeated position in the listed order: "2,0,2" becomes 2, 0.
    for (std::int32_t position : found)
        if (std::find(missingWord.begin(), missingWord.end(), position) == missingWord.end())
            missingWord.push_back(position);

    // Reached on success alone; a failed card keeps its picture and isMatchSound.
    img.reset();
    isMatchSound = engine::Random::value() > 0.5f;
    return true;
}

std::vector<std::string> WordCard::GetURI() const { return {img_uri, sound_uri, missing_sound_uri}; }

bool Deck::Init() {
    bool ready = true;
    // card.Init() stands left of && so that the cards after a failed one are still prepared.
    for (WordCard& card : cards) ready = card.Init() && ready;
    return ready;
}

std::vector<std::string> Deck::GetURI() const {
    std::vector<std::string> uris;
    for (const WordCard& card : cards) AppendNonEmpty(uris, card.GetURI());
    AppendNonEmpty(uris, {bgm_uri, introduction_voice_uri, background_image_uri});
    return uris;
}
