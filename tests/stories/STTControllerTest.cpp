/*
 * Tests the speech matching from the bottom up: splitting a sentence into words, the edit distance
 * between two texts, the similarity made from that distance, and the mean similarity over a whole
 * list of words. All calls are static and take literal texts, so no scene or fixture is needed.
 * Compare can also mark words, and it does so by rewriting the list passed as its second argument,
 * which is why the tests hand it named, non-const vectors.
 */
#include "stories/reader/STTController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ESL::STTController;
using ::testing::ElementsAre;

TEST(STTControllerTest, SplitTakesTheLongestSeparatorAndKeepsEmptyEntries) {
    // The full stop and the space after it count as one separator, otherwise an empty entry would
    // stand between "is" and "a". The closing "!" has nothing after it and so leaves an empty last
    // entry.
    EXPECT_THAT(STTController::SplitString("yes , it is. a cat!"), ElementsAre("yes", "it", "is", "a", "cat", ""));
    // Two spaces are two separators, not one long one, hence the empty middle entry.
    EXPECT_THAT(STTController::SplitString("a  b"), ElementsAre("a", "", "b"));
    EXPECT_THAT(STTController::SplitString("hi ?no"), ElementsAre("hi", "no"));
    EXPECT_THAT(STTController::SplitString(""), ElementsAre(""));
    EXPECT_THAT(STTController::SplitString("Hi , you. Go!"), ElementsAre("Hi", "you", "Go", ""));
}

TEST(STTControllerTest, EditDistanceCountsUtf16UnitsAndCase) {
    struct Case {
        const char* source;
        const char* target;
        int expected;
    };
    // The accented word is five bytes but four UTF-16 units, so one substitution turns it into
    // "cafe"; counted in bytes it would be two edits. The last row is three bytes and a single
    // unit.
    for (const Case& c : std::vector<Case>{{"kitten", "sitting", 3},
                                           {"", "cat", 3},
                                           {"cat", "", 3},
                                           {"cat", "cat", 0},
                                           {"Cat", "cat", 1},
                                           {"caf\xc3\xa9", "cafe", 1},
                                           {"\xe7\x8c\xab", "", 1}})
        EXPECT_EQ(STTController::LevenshteinDistance(c.source, c.target), c.expected) << c.source << " / " << c.target;
}

TEST(STTControllerTest, SimilarityIsOneMinusEditDistanceOverTheLongerText) {
    struct Case {
        const char* source;
        const char* target;
        double expected;
    };
    // "it" against "a" needs two edits over a longer length of two, giving 0. "kitten" against
    // "sitting" needs three over seven.
    for (const Case& c : std::vector<Case>{{"", "cat", 0.0},
                                           {"cat", "", 0.0},
                                           {"cat", "cat", 1.0},
                                           {"cat", "hat", 2.0 / 3.0},
                                           {"it", "a", 0.0},
                                           {"Cat", "cat", 2.0 / 3.0},
                                           {"caf\xc3\xa9", "cafe", 0.75},
                                           {"kitten", "sitting", 1.0 - 3.0 / 7.0}})
        EXPECT_NEAR(STTController::CalculateSimilarity(c.source, c.target), c.expected, 1e-9)
            << c.source << " / " << c.target;
}

TEST(STTControllerTest, CompareIsTheMeanOverTheSpokenWords) {
    std::vector<std::string> expected = {"it", "is", "a", "cat"};
    const std::vector<std::string> hat = {"It", "is", "a", "hat"};
    // "It" scores a full 1 here although CalculateSimilarity counts case, so Compare evens out
    // case first. The sum is 1 + 1 + 1 + 2/3, divided by four words.
    EXPECT_NEAR(STTController::Compare(hat, expected, false), (3.0 + 2.0 / 3.0) / 4.0, 1e-6);
    const std::vector<std::string> short_ = {"a", "cat"};
    // Words are paired by position: "a" meets "it" and "cat" meets "is", so having the right words
    // in the wrong places earns nothing.
    EXPECT_LT(STTController::Compare(short_, expected, false), 0.5f);
    std::vector<std::string> same = {"cat"};
    EXPECT_EQ(STTController::Compare({"Cat"}, same, false), 1.0f);
    // No spoken word: 0, not zero over zero.
    std::vector<std::string> none;
    EXPECT_EQ(STTController::Compare(hat, none, false), 0.0f);
    EXPECT_EQ(STTController::Compare({}, none, true), 0.0f);
}

TEST(STTControllerTest, HighlightWrapsOnlyTheWordsBelowTheirReference) {
    std::vector<std::string> spoken = {"it", "is", "a", "hat"};
    const std::vector<std::string> reference = {"it", "is", "", "cat"};
    // "a" faces an empty reference: it adds 0 to the sum but is not marked, while "hat" scores 2/3
    // and is.
    EXPECT_NEAR(STTController::Compare(reference, spoken, true), (2.0 + 2.0 / 3.0) / 4.0, 1e-6);
    EXPECT_THAT(spoken, ElementsAre("it", "is", "a", "<color=#ff0000ff>hat</color>"));

    // A spoken word past the reference's end counts 0 and stays unmarked.
    std::vector<std::string> longer = {"a", "x", "c"};
    // "c" has no partner yet still counts in the divisor: 1 + 0 + 0 over three.
    EXPECT_NEAR(STTController::Compare({"a", "b"}, longer, true), 1.0 / 3.0, 1e-6);
    EXPECT_THAT(longer, ElementsAre("a", "<color=#ff0000ff>x</color>", "c"));
}

} // namespace
