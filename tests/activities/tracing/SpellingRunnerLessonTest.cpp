// The spelling runner played as a child plays it: the demo child signed in
// at the built stand-in, the spelling activity of its lesson drawn for the
// runner, each word's tile dragged into its slot, to the end of the activity.
#include "tests/activities/tracing/RunnerFixture.h"
#include "tests/activities/cards/StandinLessonFixture.h"

#include <gtest/gtest.h>

namespace {

using spelling_testing::RunnerFixture;

using SpellingRunnerLessonTest = cards_testing::StandinLessonFixture<RunnerFixture>;

// "Spell: Cat, dog, bird" of the lesson "Goodbye" in the runner: the spoken
// introduction, then cat, dog and bird run one after the other; the activity ends once.
TEST_F(SpellingRunnerLessonTest, TheRunnerPlaysFromItsLesson) {
    OpenActivity(1, 1, 2, 2, "Spell: Cat, dog, bird");
    for (std::size_t letters : {3u, 3u, 4u}) {
        AwaitWord(letters);
        if (HasFatalFailure()) return;
        SolveWord();
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_TRUE(Player().isEnd);
    EXPECT_EQ(Served("/media/sounds/spell-intro.wav"), 1u);
    EXPECT_FALSE(DialogUp());
}

} // namespace
