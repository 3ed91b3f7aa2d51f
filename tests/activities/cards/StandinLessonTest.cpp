// The tap game and the tap story played as a child plays them: the demo child signed
// in at the built stand-in, which serves the curriculum, the games' content, their
// pictures and sounds and the speech; each game opened from its lesson of the learning
// path, taps injected through the engine's input and the clock stepped, to the end of
// the activity.
#include "tests/activities/cards/StoryFixture.h"
#include "tests/activities/cards/TapFixture.h"
#include "tests/activities/cards/StandinLessonFixture.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::FrameFixture;

using StandinLessonTest = cards_testing::StandinLessonFixture<FrameFixture>;

// "Play: Tap the food" of the lesson "Fruit": the question, recorded or said by the
// stand-in's speech, then every correct thing tapped, and 3 s after the last one has
// been said the activity ends.
TEST_F(StandinLessonTest, TheTapGamePlaysFromItsLesson) {
    OpenActivity(1, 0, 0, 3, "Play: Tap the food");
    ASSERT_TRUE(Await([] { return RectMapperHandler::IsLive() && Handler().isQuestionEnd; }));
    ASSERT_EQ(Handler().buttonList.size(), 3u);
    EXPECT_EQ(Handler().TapRequire, 2);
    for (const auto& button : std::vector<engine::Ref<TTSDADButton>>(Handler().buttonList)) {
        if (!button->createButtonData->gameWord.IsCorrect) continue;
        Tap(*button->gameObject());
        EXPECT_TRUE(Handler().isSpeaking);
        ASSERT_TRUE(Await([] { return !Handler().isSpeaking; }));
    }
    Wait(2.8f);
    EXPECT_EQ(ended, 0);
    ASSERT_TRUE(Await([this] { return ended == 1; }, 30));
    EXPECT_FALSE(DialogUp());
}

// "Play: The cat's story" of the lesson "Pets": the trainer says the story's message
// through the stand-in's speech, then the cat's group and the bird's group are tapped
// to their end, and the activity ends once.
TEST_F(StandinLessonTest, TheTapStoryPlaysFromItsLesson) {
    OpenActivity(0, 1, 0, 5, "Play: The cat's story");
    ASSERT_TRUE(Await([] {
        return TapStory::TapStoryManager::IsLive() && !TapStory::TapStoryManager::Instance()->itemScriptList.empty();
    }));
    TapStory::TapStoryManager& page = *TapStory::TapStoryManager::Instance();
    EXPECT_FALSE(page.isClickAble) << "the page opens once the trainer has spoken";
    ASSERT_TRUE(Await([&] { return page.isClickAble; }));
    EXPECT_EQ(Served("/cognitiveservices/v1"), 1u) << "the story's message said by the stand-in";
    ASSERT_EQ(page.itemScriptList.size(), 3u);
    Tap(*page.itemScriptList[0]->click_obj);
    EXPECT_EQ(page.clickItemLeftCount, 1);
    Tap(*page.itemScriptList[1]->click_obj);
    ASSERT_TRUE(Await([&] { return page.clickItemLeftCount == 0; }));
    ASSERT_TRUE(Await([this] { return ended == 1; }, 100));
    Wait(2.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(DialogUp());
}

} // namespace
