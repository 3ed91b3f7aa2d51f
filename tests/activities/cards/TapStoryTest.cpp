#include "tests/activities/cards/StoryFixture.h"

#include "foundation/ui/UniversalPause.h"

#include "engine/app/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::StoryFixture;

class TapStoryTest : public StoryFixture {
protected:
    static std::shared_ptr<engine::Sprite> Held(const std::string& link) { return Page().imageDict().at(link); }
};

// An item whose states A (next -1) and B (next 0) can both be tapped shows B, A, B ...
// without end, and its group never finishes.
TEST_F(TapStoryTest, AnItemOfTwoTappableStatesAlternatesWithoutEnd) {
    OneGame(R"("s1")");
    games["g1"] =
        "[" +
        Story("s1",
              Group(StoryItem(State(true, "a.png", "", "", -1, At(10)) + "," + State(true, "b.png", "", "", 0)))) +
        "]";
    StartStory();
    CountFinishes();
    const char* expected[] = {"b.png", "a.png", "b.png", "a.png"};
    for (const char* picture : expected) {
        TapItem(0);
        EXPECT_EQ(Item(0).m_Image->sprite(), Held(Media(picture))) << picture;
        EXPECT_FALSE(Blocked()) << "without a delay the page takes taps at once";
    }
    Wait(1.0f);
    EXPECT_EQ(Page().clickItemLeftCount, 1);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(ended, 0);
}

// A group finishes once every item of it has reached a state that takes no taps, and
// the groups count down together: half a second after the last one the story is
// complete, the trainer celebrates and the lesson goes on once.
TEST_F(TapStoryTest, TheLastGroupFinishingCompletesTheStoryHalfASecondLater) {
    OneGame(R"("s1")");
    const std::string still = StoryItem(State(false, "dog.png", "", "", -1, At(40)) + "," + State(false, "dog.png"));
    games["g1"] = "[" + Story("s1", Group(OnceItem(10)) + "," + Group(OnceItem(70) + "," + still)) + "]";
    StartStory();
    CountFinishes();
    EXPECT_EQ(Page().clickItemLeftCount, 2);
    TapItem(0);
    EXPECT_EQ(Page().clickItemLeftCount, 1);
    EXPECT_FALSE(Item(0).isClickAble);
    EXPECT_EQ(Item(0).m_Image->sprite(), Held(Media("star.png")));
    TapItem(0);
    EXPECT_EQ(Page().clickItemLeftCount, 1) << "a finished item takes no more taps";
    TapItem(1);
    EXPECT_EQ(Page().clickItemLeftCount, 0);
    EXPECT_EQ(Item(2).current_item_index, 1) << "the whole group moved on";
    Wait(0.4f);
    EXPECT_EQ(finishes, 0);
    Wait(0.15f);
    EXPECT_EQ(finishes, 1);
    ASSERT_TRUE(Await([this] { return ended == 1; }, 10));
    Wait(2.0f);
    EXPECT_EQ(ended, 1);
}

// A state's sound_end_delay of 1.5 s after a 2 s clip blocks the page for 3.5 s; without
// a delay it takes taps again at once, while the clip still plays.
TEST_F(TapStoryTest, ADelayedSoundBlocksThePageForTheClipAndTheDelay) {
    soundSeconds["long.wav"] = 2.0f;
    OneGame(R"("s1")");
    auto item = [this](int startX, const std::string& delay) {
        return StoryItem(State(true, "cat.png", "long.wav", delay, -1, At(startX)) + "," +
                         State(true, "cat.png", "long.wav", delay, -1) + "," + State(false, "star.png"));
    };
    games["g1"] = "[" + Story("s1", Group(item(10, "1.5")) + "," + Group(item(60, ""))) + "]";
    StartStory();
    TapItem(1);
    EXPECT_FALSE(Blocked());
    TapItem(1);
    EXPECT_EQ(Item(1).current_item_index, 2) << "the second tap was taken while the clip played";
    TapItem(0);
    EXPECT_TRUE(Blocked());
    Wait(3.4f);
    EXPECT_TRUE(Blocked());
    TapItem(0);
    EXPECT_EQ(Item(0).current_item_index, 1) << "no tap reaches the page while it is blocked";
    Wait(0.1f);
    EXPECT_FALSE(Blocked());
    TapItem(0);
    EXPECT_EQ(Item(0).current_item_index, 2);
}

// A state without the four image values keeps the item where the state before put it;
// a blank picture leaves it invisible, still tappable while the state says so.
TEST_F(TapStoryTest, AStateWithoutAPlaceOrPictureKeepsThePlaceAndTheTaps) {
    OneGame(R"("s1")");
    games["g1"] = "[" +
                  Story("s1", Group(StoryItem(State(true, "cat.png", "", "", -1, At(10)) + "," + State(true, "") + "," +
                                              State(false, "star.png")))) +
                  "]";
    StartStory();
    TapItem(0);
    engine::RectTransform& rect = *Item(0).m_RectTransform;
    EXPECT_EQ(rect.anchorMin(), (engine::Vector2{0.1f, 0.2f}));
    EXPECT_EQ(rect.anchorMax(), (engine::Vector2{0.3f, 0.5f}));
    EXPECT_EQ(Item(0).m_Image->color().a, 0.0f);
    EXPECT_TRUE(Item(0).isClickAble);
    TapItem(0);
    EXPECT_EQ(Item(0).current_item_index, 2);
    EXPECT_EQ(Item(0).m_Image->color().a, 1.0f);
}

// A recorded introduction is said by the trainer before the page opens, and from then
// on the pause menu's exit leads back to the home scene.
TEST_F(TapStoryTest, ARecordedIntroductionOpensThePageAndMakesThePauseExitLeadHome) {
    soundSeconds["intro.wav"] = 2.0f;
    OneGame(R"("s1")");
    games["g1"] =
        "[" + Story("s1", Group(OnceItem(10)), R"(,"introduction_voice_uri":")" + Media("intro.wav") + "\"") + "]";
    StartGame<TapStoryActivity>();
    ASSERT_TRUE(Await([] { return TapStory::TapStoryManager::IsLive() && !Page().itemScriptList.empty(); }));
    Wait(1.25f + 1.8f);
    EXPECT_FALSE(Page().isClickAble) << "the trainer still says the introduction";
    ASSERT_TRUE(Await([] { return Page().isClickAble; }));
    UniversalPause& pause = *engine::Object::FindObjectOfType<UniversalPause>();
    Tap(*pause.pauseBtn->gameObject());
    Tap(*pause.exitBtn->gameObject());
    EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
}

// The recorded introduction's subtitle shows on the scene's subtitle line while the trainer says it.
TEST_F(TapStoryTest, TheIntroductionsSubtitleShows) {
    soundSeconds["intro.wav"] = 2.0f;
    Subtitle("intro.wav", "Tap the cat");
    OneGame(R"("s1")");
    games["g1"] =
        "[" + Story("s1", Group(OnceItem(10)), R"(,"introduction_voice_uri":")" + Media("intro.wav") + "\"") + "]";
    StartGame<TapStoryActivity>();
    ASSERT_TRUE(Await([] { return SubtitleShown() == "Tap the cat"; }));
}

// The story's lesson part keeps the screen awake while the story plays, and lets it dim again once
// the story is gone.
TEST_F(TapStoryTest, TheScreenNeverDimsWhileTheStoryPlays) {
    OneGame(R"("s1")");
    games["g1"] = "[" + Story("s1", Group(OnceItem(10))) + "]";
    const int before = engine::Screen::sleepTimeout();
    ASSERT_NE(before, engine::SleepTimeout::NeverSleep);
    StartStory();
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    engine::Object::Destroy(engine::Object::FindObjectOfType<TapStoryActivity>()->gameObject());
    Step();
    EXPECT_EQ(engine::Screen::sleepTimeout(), before);
}

// The page without data leads back to the home scene.
TEST_F(TapStoryTest, APageWithoutDataLeadsHome) {
    OneGame(R"("s1")");
    games["g1"] = "[" + Story("s1", Group(OnceItem(10))) + "]";
    StartStory();
    Page().Initiate(std::nullopt);
    EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
}

// Faulty content ends in the faulty-content dialog, whose OK leads home; a picture,
// a clip or music that do not come leave the story playable to its end.
struct TapStoryBadCase {
    const char* name;
    const char* type;
    const char* subIds;
    int answer;
    const char* message; // nullptr: the story plays
};

class TapStoryBadContentTest : public TapStoryTest, public ::testing::WithParamInterface<TapStoryBadCase> {
protected:
    std::string Answer(int which) const {
        switch (which) {
        case 0: return "[" + Story("s1", Group(OnceItem(10))) + "]";
        case 1:
            return "[" +
                   Story("s1", Group(StoryItem(State(true, "missing.png", "missing.wav", "1", -1, At(10)) + "," +
                                               State(false, "missing-after.png")))) +
                   "]";
        case 2: return "[" + Story("s1", Group(OnceItem(10)), R"(,"bgm_uri":")" + Media("missing.wav") + "\"") + "]";
        default: return "[]";
        }
    }
};

TEST_P(TapStoryBadContentTest, ShowsTheFaultyContentDialogOrPlaysOn) {
    const TapStoryBadCase& c = GetParam();
    gameType = c.type;
    GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
        c.type, SceneConfig{c.type, {"TapStory"}, TapStoryScene::kTapStoryTemplate});
    OneGame(c.subIds);
    games["g1"] = Answer(c.answer);
    if (c.message) {
        StartGame<TapStoryActivity>();
        ExpectFaultyContent(c.message);
        EXPECT_TRUE(Page().itemScriptList.empty());
        return;
    }
    StartStory();
    TapItem(0);
    // A missing clip is held as nothing: the named sound answers and only the delay is waited.
    Wait(1.1f);
    EXPECT_FALSE(Blocked());
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_FALSE(DialogUp());
}

INSTANTIATE_TEST_SUITE_P(
    Content, TapStoryBadContentTest,
    ::testing::Values(TapStoryBadCase{"blank type", "  ", R"("s1")", 0,
                                      "Empty game_type or game_id  \n> Fix on Web Tools"},
                      TapStoryBadCase{"no listed set", "TAP_STORY", R"("s9")", 0,
                                      "No content set of sub_id_list in the game data\n> Fix on Web Tools"},
                      TapStoryBadCase{"no data", "TAP_STORY", R"("s1")", 3,
                                      "No content set of sub_id_list in the game data\n> Fix on Web Tools"},
                      TapStoryBadCase{"a picture and a clip that fail", "TAP_STORY", R"("s1")", 1, nullptr},
                      TapStoryBadCase{"music that fails", "TAP_STORY", R"("s1")", 2, nullptr}),
    [](const ::testing::TestParamInfo<TapStoryBadCase>& info) { return cards_testing::ParamName(info.param.name); });

} // namespace
