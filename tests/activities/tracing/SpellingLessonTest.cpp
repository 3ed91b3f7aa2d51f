// The easy spelling game played as a child plays it: the demo child signed in
// at the built stand-in, which serves the curriculum, the deck, its pictures
// and sounds; the game opened from its lesson and every word spelled by
// dragging its letter cards, to the end of the activity.
#include "tests/activities/tracing/SpellingFixture.h"
#include "tests/activities/cards/StandinLessonFixture.h"

#include "foundation/ui/SpriteAnimate.h"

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

// "Watch and spell: Cat and dog" of the same lesson: the game over the
// lesson's video, its deck from the activity's first game, the cat shown and
// celebrated from its sprite sheet; both words spelled end the activity once.
TEST_F(SpellingLessonTest, TheEasySpellingGamePlaysOnItsVideoLesson) {
    OpenActivity(1, 1, 2, 3, "Watch and spell: Cat and dog");
    AwaitWord(3);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Manager().deck.cards[0].is_sprite_sheet);
    SolveWord();
    ASSERT_TRUE(Await([] { return Manager().imageSpriteAnimate; }));
    EXPECT_EQ(Manager().imageSpriteAnimate->m_sprites.size(), 2u);
    AwaitWord(3);
    if (HasFatalFailure()) return;
    SolveWord();
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_EQ(Served("/media/pictures/cat-sheet.png"), 1u);
    EXPECT_FALSE(DialogUp());
}

} // namespace
