// The easy spelling game played as a child plays it: the demo child signed in
// at the built stand-in, which serves the curriculum, the deck, its pictures
// and sounds; the game opened from its lesson and every word spelled by
// dragging its letter cards, to the end of the activity.
#include "tests/activities/tracing/SpellingFixture.h"
#include "tests/activities/cards/StandinLessonFixture.h"

#include <gtest/gtest.h>

namespace {

using spelling_testing::SpellingFixture;

using SpellingLessonTest = cards_testing::StandinLessonFixture<SpellingFixture>;

// "Spell: Cat, dog, bird" of the lesson "Goodbye": the spoken introduction,
// then cat, dog and bird spelled by drags; the activity ends once.
TEST_F(SpellingLessonTest, TheEasySpellingGamePlaysFromItsLesson) {
    OpenActivity(1, 1, 2, 2, "Spell: Cat, dog, bird");
    for (std::size_t letters : {3u, 3u, 4u}) {
        AwaitWord(letters);
        if (HasFatalFailure()) return;
        SolveWord();
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_EQ(Served("/media/sounds/spell-intro.wav"), 1u);
    EXPECT_FALSE(DialogUp());
}

} // namespace
