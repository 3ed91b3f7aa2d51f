/*
 * Takes runner sets through loading and checks what the game makes of them: the words drawn, their
 * pictures, the word bag, the theme and mascot, the introduction, the music volume and the
 * footsteps. The set must be written before the lesson is opened, since loading reads it. Good
 * sets are followed to the play panel or into the run. Sets with a missing picture, no words, a
 * faulty field or an unknown id must end in a dialog instead.
 */
#include "tests/games/runner/RunnerFixture.h"

#include "games/runner/runner/CollectItemPanel.h"
#include "games/runner/runner/ItemHandle.h"
#include "games/runner/runner/ItemStrip.h"
#include "games/runner/runner/ProgressBar.h"

#include "learning/PaperShootCelebrate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/components/AudioSource.h"
#include "engine/ui/Slider.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using runner_testing::RunnerFixture;

class RunnerFlowTest : public RunnerFixture {};

// The test cannot know which words are drawn, so it compares sets: three different words are
// chosen, and the two left in items_info are none of them. Drawing therefore moves items out of
// the list rather than copying them.
TEST_F(RunnerFlowTest, ThreeOfFiveWordsAreDrawnAndTheRestStays) {
    FiveWords();
    AwaitPlayPanel();
    const RunningGame::GameManager& manager = Manager();
    ASSERT_EQ(manager.item_selection.size(), 3u);
    std::set<std::string> chosen;
    for (const ItemInfo& item : manager.item_selection) chosen.insert(item.word);
    EXPECT_EQ(chosen.size(), 3u);
    ASSERT_EQ(manager.gameData.items_info.size(), 2u);
    for (const ItemInfo& item : manager.gameData.items_info) EXPECT_FALSE(chosen.contains(item.word)) << item.word;
    // Only the chosen words' pictures are asked for, each made a 150 x 150 sprite.
    EXPECT_EQ(PictureRequests().size(), 3u);
    for (const ItemInfo& item : manager.item_selection) {
        const auto sprite = manager.GetSprite(item.image_uri);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->rect().width, 150.0f);
        EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);
    }
    // The panel and the strip each get one entry per chosen word, not one per word of the set.
    EXPECT_EQ(manager.collect_item_panel->itemObjects.size(), 3u);
    EXPECT_EQ(manager.itemStrip->item_image_parent->childCount(), 3);
}

// Each of three words comes once in every three draws.
TEST_F(RunnerFlowTest, TheWordBagGivesEachWordOnceInThreeDraws) {
    FiveWords();
    AwaitPlayPanel();
    RunningGame::GameManager& manager = Manager();
    // The course's word objects took whole rounds of the bag.
    ASSERT_EQ(manager.wordsManager->wordList.size() % 3, 0u);
    // Three draws give three different words only if they start at the beginning of a round. The
    // check above ensures this: after a multiple of three draws the bag is between rounds.
    // Otherwise the draws could span two rounds and repeat a word.
    std::set<std::string> first, second;
    for (int i = 0; i < 3; ++i) first.insert(manager.RandomItemInfo()->word);
    for (int i = 0; i < 3; ++i) second.insert(manager.RandomItemInfo()->word);
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(second, first);
    // Whole rounds also mean equal shares: with 12 word objects, each word appears 4 times.
    // Multiplying by 3 instead of dividing the size avoids rounding.
    std::map<std::string, int> shown;
    for (const auto& handle : manager.wordsManager->wordList) ++shown[handle->objName];
    ASSERT_EQ(shown.size(), 3u);
    for (const auto& [word, times] : shown)
        EXPECT_EQ(times * 3, static_cast<int>(manager.wordsManager->wordList.size())) << word;
}

// With fewer than three words nothing is left out, and here the selection keeps the set's order. A
// round of the bag is then two draws long.
TEST_F(RunnerFlowTest, TwoWordsAreBothPlayedAndShareTheBag) {
    PlaySet(Item("cat", "", "20") + "," + Item("dog", "", "oops"));
    AwaitPlayPanel();
    RunningGame::GameManager& manager = Manager();
    ASSERT_EQ(manager.item_selection.size(), 2u);
    EXPECT_EQ(manager.item_selection[0].word, "cat");
    EXPECT_EQ(manager.item_selection[1].word, "dog");
    std::set<std::string> drawn;
    for (int i = 0; i < 2; ++i) drawn.insert(manager.RandomItemInfo()->word);
    EXPECT_EQ(drawn, (std::set<std::string>{"cat", "dog"}));
    // A scale that reads grows the word object; one that does not leaves it alone.
    for (const auto& handle : manager.wordsManager->wordList) {
        // The scale text is a percentage on top of the normal size: "20" gives 1 + 20 / 100 = 1.2,
        // while "oops" is no number and leaves 1.0.
        const float expected = handle->objName == "cat" ? 1.2f : 1.0f;
        EXPECT_FLOAT_EQ(handle->transform()->localScale().x, expected) << handle->objName;
    }
}

// Two items of one picture address complete the set-up with one picture between them.
TEST_F(RunnerFlowTest, TwoItemsOfOnePictureShareIt) {
    // Both items point to cat.png, so itemDict gets a single entry. A set-up that waited for as
    // many entries as items would wait for a second one and never show the play panel.
    PlaySet(Item("cat") + "," + Item("kitten", "cat"));
    AwaitPlayPanel();
    EXPECT_EQ(Manager().itemDict.size(), 1u);
    EXPECT_FALSE(DialogUp());
}

TEST_F(RunnerFlowTest, AFailedPictureShowsOneDialogAfterEveryAnswer) {
    PlaySet(Item("cat") + "," + Item("dog", "missing-dog") + "," + Item("bird"));
    StartGame<RunningGame::GameManager>();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    // All three addresses have an entry by the time the dialog shows, the failed one included. The
    // failure is therefore recorded and told only after the last answer.
    EXPECT_EQ(Manager().itemDict.size(), 3u);
    EXPECT_TRUE(Manager().IsLoadFailed);
    EXPECT_EQ(DialogText(), "Download Failed");
    EXPECT_FALSE(Manager().dataIsReady);
    TapOk();
    EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
    // The extra steps give a second dialog time to appear after the first is closed.
    Step(10);
    EXPECT_FALSE(DialogUp());
}

TEST_F(RunnerFlowTest, NoWordsAsksForPictures) {
    PlaySet("");
    StartGame<RunningGame::GameManager>();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    // The spaces at both ends belong to the message and are compared too.
    EXPECT_EQ(DialogText(), " Please enter Items picture. ");
    TapOk();
    EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
}

// The extra part starts with a comma because it is appended after the item list. The message
// leaves out the closing line about the web tools, which the test adds itself.
struct BadSet {
    const char* name;
    std::string extra;
    std::string message;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class RunnerBadContentTest : public RunnerFixture, public testing::WithParamInterface<BadSet> {};

TEST_P(RunnerBadContentTest, ShowsTheFaultyContentDialogAndLeadsHome) {
    FiveWords(GetParam().extra);
    StartGame<RunningGame::GameManager>();
    ExpectFaultyContent(GetParam().message + "\n> Fix on Web Tools");
    EXPECT_FALSE(Manager().dataIsReady);
}

// Two kinds of fault are covered. A number outside the known codes is read and then refused by a
// message naming the value; a value of the wrong type fails the whole record, so the message is
// general.
INSTANTIATE_TEST_SUITE_P(
    Sets, RunnerBadContentTest,
    testing::Values(BadSet{"ThemeThree", R"(,"theme":3)", "theme 3 is no theme"},
                    BadSet{"ThemeBelowZero", R"(,"theme":-1)", "theme -1 is no theme"},
                    BadSet{"CharacterThree", R"(,"character":3)", "character 3 is no mascot"},
                    BadSet{"ThemeAsWord", R"(,"theme":"CITY")", "Game data is not a runner set"},
                    BadSet{"VolumeAsNumber", R"(,"bgm_volume":0.6)", "Game data is not a runner set"},
                    BadSet{"ItemsNotAList", R"(,"items_info":{"word":"cat"})", "Game data is not a runner set"}),
    [](const testing::TestParamInfo<BadSet>& info) { return std::string(info.param.name); });

// Code 2 is the highest accepted for both fields; the cases above show 3 being refused. Together
// they fix the upper end of the range.
TEST_F(RunnerFlowTest, TheLastThemeAndMascotArePlayed) {
    FiveWords(R"(,"theme":2,"character":2)");
    AwaitPlayPanel();
    EXPECT_EQ(Manager().GetCurrentTheme(), "SPACE");
    EXPECT_EQ(Manager().playerManager->currentCharacter->name(), "FRILLO(Clone)");
    EXPECT_EQ(Manager().backgroundImg->sprite()->name(), "SPACE(Clone)");
}

} // namespace

namespace {

using runner_testing::RunnerFixture;

class RunnerIntroTest : public RunnerFixture {};

// The spoken introduction plays over the shown play panel; the overlay goes when it ends.
TEST_F(RunnerIntroTest, TheSpokenIntroductionHidesTheOverlayWhenItEnds) {
    // The capture has to exist before the lesson opens, because the introduction is spoken during
    // the set-up that AwaitPlayPanel waits for.
    testing_support::LogCapture logs;
    FiveWords(R"(,"tts_message":"Run and jump!","voice_name":"en-US-GuyNeural")");
    AwaitPlayPanel();
    EXPECT_TRUE(logs.Contains("[TTS] Speak 'Run and jump!"));
    EXPECT_TRUE(Manager().alpha_intro_panel->activeSelf());
    ASSERT_TRUE(Await([] { return !Manager().alpha_intro_panel->activeSelf(); }));
    EXPECT_TRUE(Manager().play_panel->activeSelf());
}

// The overlay is checked without further waiting: with nothing to speak, it must already be gone
// when the play panel shows.
TEST_F(RunnerIntroTest, WithoutAnIntroductionTheOverlayGoesAtOnce) {
    FiveWords();
    AwaitPlayPanel();
    EXPECT_FALSE(Manager().alpha_intro_panel->activeSelf());
}

// The volume text is changed on the live record and MusicVolume works it out afresh on each call.
// "0" is a real volume and stays silent; empty text, "loud" and "0.6.1" do not read as whole
// numbers and give 1.
TEST_F(RunnerIntroTest, TheMusicVolumeReadsAsANumberOrIsFull) {
    FiveWords();
    AwaitPlayPanel();
    RunningGame::GameManager& manager = Manager();
    for (const auto& [text, volume] : std::vector<std::pair<std::string, float>>{
             {"0.6", 0.6f}, {"1", 1.0f}, {"0", 0.0f}, {"", 1.0f}, {"loud", 1.0f}, {"0.6.1", 1.0f}}) {
        manager.gameData.bgm_volume = text;
        EXPECT_FLOAT_EQ(manager.MusicVolume(), volume) << text;
    }
}

// The jungle's footsteps are higher; they play while the runner runs on the floor and stop at the end.
TEST_F(RunnerIntroTest, FootstepsFollowTheRunOnTheFloor) {
    FiveWords(R"(,"theme":1)");
    StartRun();
    engine::AudioSource* steps = Player().Footsteps();
    ASSERT_NE(steps, nullptr);
    EXPECT_FLOAT_EQ(steps->pitch(), 1.3f);
    // The footsteps may begin some time after the run does, since the runner has to be on the
    // floor first.
    ASSERT_TRUE(Await([&] { return steps->isPlaying(); }, 200));
    Manager().EndGame();
    ASSERT_TRUE(Await([&] { return !steps->isPlaying(); }, 20));
}

} // namespace

namespace {

// A set the server does not know: the REST client's dialog tells its answer, and no run is set up.
TEST_F(RunnerFlowTest, AnUnknownSetIsToldAndNotPlayed) {
    FiveWords();
    // This must follow FiveWords, which also writes gameData. The games still hold "run", but the
    // lesson now asks for "nope".
    gameData = R"([{"game_type":"RUNNINGGAME","game_id":"nope","sub_id_list":["nope"]}])";
    StartGame<RunningGame::GameManager>();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    // Searching backwards from position 0 can match only at the start, so this tests that the text
    // begins with the status line and allows anything after it.
    EXPECT_EQ(DialogText().rfind("HTTP/1.1 404 Not Found", 0), 0u) << DialogText();
    TapOk();
    // A set-up that wrongly continued after the dialog would get these steps to ask for pictures
    // or mark its data as ready.
    Step(10);
    EXPECT_FALSE(Manager().dataIsReady);
    EXPECT_TRUE(PictureRequests().empty());
}

} // namespace
