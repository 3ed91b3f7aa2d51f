// The spelling runner's word row: slots with one empty, the tiles with the
// missing letter among distinct lower-case ones, the left-out letter of a
// deck card and the dictionary words it can play.
#include "activities/tracing/spelling/SPL2WordRow.h"

#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

TEST(SPL2WordRow, AWordOfNLettersGivesNSlotsAndNDistinctLowerCaseTilesWithOneEmptySlot) {
    // The fixed seed makes the random letters repeatable, so a failure shows up again on the next
    // run.
    engine::Random::InitState(7);
    for (const std::string word : {"cat", "Apple", "butterfly", "strawberry"}) {
        // Leaving out every position in turn covers the capital at index 0 of "Apple" as well as
        // its doubled p.
        for (std::size_t missing = 0; missing < word.size(); ++missing) {
            const auto row = SPL2WordRow::Build(word, missing);
            ASSERT_EQ(row.slots.size(), word.size());
            ASSERT_EQ(row.tiles.size(), word.size());
            std::size_t empty = 0;
            for (std::size_t i = 0; i < word.size(); ++i) {
                const auto& slot = row.slots[i];
                EXPECT_EQ(slot.shape, static_cast<int>(i));
                // An empty text marks the left-out slot, whose wordCorrect keeps the word's own
                // case: "Apple" without index 0 expects "A" there, while the matching tile reads
                // "a".
                if (slot.text.empty()) {
                    ++empty;
                    EXPECT_EQ(i, missing);
                    EXPECT_EQ(slot.wordCorrect, word.substr(i, 1));
                } else {
                    EXPECT_EQ(slot.text, word.substr(i, 1));
                }
            }
            EXPECT_EQ(empty, 1U) << word;
            EXPECT_EQ(row.missingShape, static_cast<int>(missing));
            const std::string lower(1, static_cast<char>(std::tolower(word[missing])));
            EXPECT_NE(std::find(row.tiles.begin(), row.tiles.end(), lower), row.tiles.end()) << word;
            for (const auto& tile : row.tiles) EXPECT_TRUE(tile.size() == 1 && tile[0] >= 'a' && tile[0] <= 'z');
            // Only an upper-case missing letter may be joined by a drawn tile of the same letter.
            const std::set<std::string> distinct(row.tiles.begin(), row.tiles.end());
            // For "Apple" without index 0, a second "a" may be drawn, leaving 4 distinct letters
            // among 5 tiles, and 4 + 1 still reaches 5; without index 1 all 5 must differ.
            if (std::islower(static_cast<unsigned char>(word[missing])))
                EXPECT_EQ(distinct.size(), word.size()) << word;
            else EXPECT_GE(distinct.size() + 1, word.size()) << word;
        }
    }
}

TEST(SPL2WordRow, ACardLeavesOutItsWholeNumberItsFirstListedIndexOrARandomOne) {
    engine::Random::InitState(3);
    EXPECT_EQ(SPL2WordRow::MissingIndex("2", 5), 2U);
    EXPECT_EQ(SPL2WordRow::MissingIndex("0", 5), 0U);
    EXPECT_EQ(SPL2WordRow::MissingIndex("3,1", 5), 3U);
    // None of these yields a usable index: 5 is one past the end of a five-letter word, and "1.5"
    // must not be cut down to 1.
    for (const std::string raw : {"", "x", "5", "-1", "1.5"}) {
        std::set<std::size_t> drawn;
        // With 200 draws over five positions, a skipped one is very unlikely; comparing whole sets
        // also rules out any index beyond 4.
        for (int i = 0; i < 200; ++i) drawn.insert(SPL2WordRow::MissingIndex(raw, 5));
        EXPECT_EQ(drawn, (std::set<std::size_t>{0, 1, 2, 3, 4})) << '"' << raw << '"';
    }
}

TEST(SPL2WordRow, WordsWithABlankOrMoreThanTenLettersAreNotPlayed) {
    EXPECT_TRUE(SPL2WordRow::Playable("cat"));
    // Exactly ten letters still pass; "watermelons" has eleven.
    EXPECT_TRUE(SPL2WordRow::Playable("strawberry"));
    // Nine characters fit the length limit, so the blank alone rules this out.
    EXPECT_FALSE(SPL2WordRow::Playable("ice cream"));
    EXPECT_FALSE(SPL2WordRow::Playable("watermelons"));
    EXPECT_FALSE(SPL2WordRow::Playable(""));
}

} // namespace
