/*
 * Runs one test body over two card games, each described by a row that pairs a game type and a
 * content set with a predicate for the game being under way. The body starts the activity, polls
 * the predicate, then taps pause and exit in that order and checks the recorded scene loads.
 */
#include "tests/activities/cards/CardGameFixture.h"

#include "activities/cards/slidepuzzle/SlidePuzzleManager.h"
#include "activities/cards/swipe/SwipeManager.h"

#include "foundation/ui/UniversalPause.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::CardGameFixture;

// Once a card game with a scene of its own is under way, the pause menu stops its clock and
// its exit leaves for the home scene.
struct ExitCase {
    const char* name;
    const char* type;
    const char* content;
    // A plain function pointer, so the lambdas in the table capture nothing and reach the game
    // through scene lookups.
    bool (*playing)();
};

class CardGameExitTest : public CardGameFixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(CardGameExitTest, ThePauseMenusExitLeavesForHome) {
    const ExitCase& row = GetParam();
    // Both set ids are listed for either row, while g1 serves only the row's own content.
    OneGameOf(row.type, R"("pets-swipe","apple-puzzle")");
    games["g1"] = OurContent(row.content);
    StartGame<ActivityManager>();
    ASSERT_TRUE(Await(row.playing)) << row.name;
    UniversalPause& pause = *engine::Object::FindObjectOfType<UniversalPause>();
    ASSERT_TRUE(pause.pauseBtn->gameObject()->activeInHierarchy());
    Tap(*pause.pauseBtn->gameObject());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Tap(*pause.exitBtn->gameObject());
    ASSERT_TRUE(Await([this] { return !loaded.empty(); }));
    EXPECT_EQ(loaded, (std::vector<std::string>{"newLearningPath"}));
    // Leaving through the menu must not count as finishing the activity.
    EXPECT_EQ(ended, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Games, CardGameExitTest,
    ::testing::Values(
        ExitCase{"swipe", "SWIPE", "SWIPE/pets-swipe.json",
                 [] { return engine::Object::FindObjectOfType<SwipeManager>() && SwipeManager::Instance()->isFliped; }},
        ExitCase{"slide_puzzle", "SLIDE_PUZZLE", "SLIDE_PUZZLE/apple-puzzle.json",
                 [] {
                     // The lookup comes first, so Instance() is reached only once a manager exists
                     // in the scene.
                     return engine::Object::FindObjectOfType<SlidePuzzle::SlidePuzzleManager>() &&
                            !SlidePuzzle::SlidePuzzleManager::Instance()->tableSlideCardControllerBase.empty();
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
