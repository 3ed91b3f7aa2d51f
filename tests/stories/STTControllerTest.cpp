#include "stories/reader/STTController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ESL::STTController;
using ::testing::ElementsAre;

TEST(STTControllerTest, SplitTakesTheLongestSeparatorAndKeepsEmptyEntries) {
    EXPECT_THAT(STTController::SplitString("yes , it is. a cat!"), ElementsAre("yes", "it", "is", "a", "cat", ""));
    EXPECT_THAT(STTController::SplitString("a  b"), ElementsAre("a", "", "b"));
    EXPECT_THAT(STTController::SplitString("hi ?no"), ElementsAre("hi", "no"));
    EXPECT_THAT(STTController::SplitString(""), ElementsAre(""));
}

TEST(STTControllerTest, SimilarityIsOneMinusEditDistanceOverTheLongerText) {
    struct Case {
        const char* source;
        const char* target;
        double expected;
    };
    for (const Case& c : std::vector<Case>{{"", "cat", 0.0},
                                           {"cat", "", 0.0},
                                           {"cat", "cat", 1.0},
                                           {"cat", "hat", 2.0 / 3.0},
                                           {"it", "a", 0.0},
                                           {"kitten", "sitting", 1.0 - 3.0 / 7.0}})
        EXPECT_NEAR(STTController::CalculateSimilarity(c.source, c.target), c.expected, 1e-9)
            << c.source << " / " << c.target;
}

TEST(STTControllerTest, CompareIsTheMeanOverTheSpokenWords) {
    std::vector<std::string> expected = {"it", "is", "a", "cat"};
    const std::vector<std::string> hat = {"It", "is", "a", "hat"};
    EXPECT_NEAR(STTController::Compare(hat, expected, false), (3.0 + 2.0 / 3.0) / 4.0, 1e-6);
    const std::vector<std::string> short_ = {"a", "cat"};
    EXPECT_LT(STTController::Compare(short_, expected, false), 0.5f);
    std::vector<std::string> none;
    EXPECT_EQ(STTController::Compare(hat, none, false), 0.0f);
}

TEST(STTControllerTest, HighlightWrapsTheWordsBelowOne) {
    std::vector<std::string> spoken = {"it", "is", "a", "hat"};
    const std::vector<std::string> reference = {"it", "is", "", "cat"};
    EXPECT_NEAR(STTController::Compare(reference, spoken, true), (2.0 + 2.0 / 3.0) / 4.0, 1e-6);
    EXPECT_THAT(spoken, ElementsAre("it", "is", "<color=#ff0000ff>a</color>", "<color=#ff0000ff>hat</color>"));
}

} // namespace
