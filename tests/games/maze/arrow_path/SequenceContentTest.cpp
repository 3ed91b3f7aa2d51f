// The arrow path game's content: sets it cannot play end in the faulty-content
// dialog, media that does not arrive in its dialog over the game, and the
// round items are picked, downloaded and taken in once.
#include "tests/games/maze/arrow_path/SequenceFixture.h"

#include "games/maze/arrow_path/SqCollectItem.h"

#include "backend/localization/StringExtension.h"

#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using maze_testing::SequenceFixture;

struct BadSet {
    std::string name;
    std::string set; // the answer of the game route; "" leaves the id unknown to the server
    std::string message;
};

class SequenceBadContentTest : public SequenceFixture, public testing::WithParamInterface<BadSet> {};

// A set the game cannot play: the faulty-content dialog, whose OK leads home; no picture is asked for.
TEST_P(SequenceBadContentTest, ShowsTheFaultyContentDialog) {
    PlaySet(FourItems(), "STACK", 0, 0);
    games["s1"] = GetParam().set;
    OpenActivity();
    ExpectFaultyContent(GetParam().message + "\n> Fix on Web Tools");
    for (const auto& request : server.Requests()) EXPECT_FALSE(request.path.ends_with(".png")) << request.path;
}

INSTANTIATE_TEST_SUITE_P(
    Sets, SequenceBadContentTest,
    testing::Values(
        BadSet{"NoItems", R"({"_id":"s1","items_info":[],"control":"STACK"})", "No Data for Download"},
        BadSet{"NoItemList", R"({"_id":"s1","control":"STACK"})", "No Data for Download"},
        BadSet{"FirstWordEmpty", R"({"_id":"s1","items_info":[{"word":"","image_uri":"a.png"},{"word":"dog"}]})",
               "Please enter your item"},
        BadSet{"ItemsNotAList", R"({"_id":"s1","items_info":"cat"})", "Game data is not a list of content sets"},
        BadSet{"ThemeNotANumber", R"({"_id":"s1","items_info":[{"word":"cat"}],"theme":"sea"})",
               "Game data is not a list of content sets"},
        BadSet{"NotARecord", R"([1,2])", "Game data is not a list of content sets"}),
    [](const testing::TestParamInfo<BadSet>& info) { return info.param.name; });

using SequenceContentTest = SequenceFixture;

// Four items or more: three of them, drawn without repetition; up to three: all in their
// order, an empty word of a later item allowed.
TEST_F(SequenceContentTest, TheRoundItemsAreThreeDrawnOrAllInOrder) {
    PlaySet(Item("cat") + "," + Item(""), "DIRECTION", 1, 0);
    AwaitStartPopup();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Manager().GetItemInfoCount(), 2);
    EXPECT_EQ(Manager().GetNameItem(0), "cat");
    EXPECT_EQ(Manager().GetNameItem(1), "");
    const auto& popup = *engine::Object::FindObjectOfType<ArrowPath::SqCollectItem>();
    ASSERT_EQ(popup.shown.size(), 2u);
    EXPECT_EQ(popup.shown[0]->sprite(), Manager().GetSprite(Media("cat.png")));
    EXPECT_FALSE(DialogUp());
}

// Two round items of one picture: each item's answer counts, so the set-up completes, and
// the waiting callbacks run once.
TEST_F(SequenceContentTest, ItemsSharingAPictureCompleteTheSetUp) {
    const std::string same = R"({"word":"cat","image_uri":")" + Media("cat.png") + R"("})";
    PlaySet(same + "," + R"({"word":"kitten","image_uri":")" + Media("cat.png") + R"("})", "STACK", 0, 0);
    StartGame<ArrowPath::SPGameManager>();
    int ready = 0;
    Manager().GetAvailable([&ready] { ++ready; });
    ASSERT_TRUE(Await([] { return Manager().isGameReady; }));
    EXPECT_EQ(ready, 1);
    Manager().GetAvailable([&ready] { ++ready; });
    EXPECT_EQ(ready, 2) << "at once once it is ready";
    EXPECT_EQ(Manager().itemDict.size(), 1u);
    EXPECT_EQ(Manager().GetSprite(Media("cat.png"))->texture()->width(), 256);
    EXPECT_FALSE(DialogUp());
}

// The activity and the manager may both start the entry: a second start adds nothing.
TEST_F(SequenceContentTest, ASecondEntryAddsNoItemsOrPictures) {
    PlaySet(FourItems(), "STACK", 0, 0);
    AwaitStartPopup();
    ASSERT_FALSE(HasFatalFailure());
    const auto requests = server.Requests().size();
    ArrowPath::SequenceGameData again;
    again.items_info = {{"sun", Media("sun.png"), "", "", "", ""}};
    Manager().SetData(
        again, [] {}, [] {});
    Step(20);
    EXPECT_EQ(Manager().GetItemInfoCount(), 3);
    EXPECT_EQ(Manager().itemDict.size(), 3u);
    EXPECT_EQ(server.Requests().size(), requests);
    EXPECT_EQ(Manager().gameData._id, "s1");
}

// A picture that does not arrive: the dialog over the game, which still sets its board up
// with an empty picture; OK leads home.
TEST_F(SequenceContentTest, AMissingPictureShowsItsDialogOverTheBoard) {
    PlaySet(Item("cat") + "," + R"({"word":"dog","image_uri":")" + Media("missing.png") + R"("})", "STACK", 0, 0);
    StartGame<ArrowPath::SPGameManager>();
    ASSERT_TRUE(Await([] { return Manager().isGameReady; }));
    EXPECT_TRUE(Manager().isLoadFailed);
    ASSERT_TRUE(DialogUp());
    EXPECT_EQ(DialogText(), StringExtension::Translate("Download Failed"));
    EXPECT_TRUE(Manager().GetSprite(Media("missing.png"))) << "an empty picture in its place";
    EXPECT_TRUE(Screen().panelClick->gameObject()->activeSelf());
    TapOk();
    EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
}

// Music named by an address that does not arrive: its dialog; the introduction is over.
TEST_F(SequenceContentTest, MissingMusicShowsTheAudioDialog) {
    PlaySet(FourItems(), "STACK", 0, 0, R"(,"bgm_uri":")" + Media("missing.mp3") + R"(")");
    StartGame<ArrowPath::SPGameManager>();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(DialogText(), StringExtension::Translate("Download Audio Failed"));
    EXPECT_FALSE(Screen().uiAlpha->activeSelf());
    TapOk();
    EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
}

// A set the server does not know: the request's failure dialog, and no game behind it.
TEST_F(SequenceContentTest, AnUnknownSetShowsTheFailureAndNoGame) {
    PlaySet(FourItems(), "STACK", 0, 0);
    games.clear();
    OpenActivity();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_FALSE(engine::Object::FindObjectOfType<ArrowPath::SPGameManager>()->isGameReady);
    EXPECT_TRUE(engine::Object::FindObjectOfType<ArrowPath::SPGameManager>()->current_item.empty());
    for (const auto& request : server.Requests()) EXPECT_FALSE(request.path.ends_with(".png")) << request.path;
}

// The grid control has no sea look: a MAZE set of the sea plays the desert's, and its start
// popup offers the grid game's button.
TEST_F(SequenceContentTest, AMazeSetOfTheSeaPlaysTheDesertLook) {
    PlaySet(FourItems(), "MAZE", 2, 0);
    AwaitStartPopup();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Manager().GetTheme(), ArrowPath::SQTheme::Desert);
    EXPECT_TRUE(Screen().panelMazeGameClick->gameObject()->activeSelf());
    EXPECT_FALSE(Screen().panelClick->gameObject()->activeSelf());
}

} // namespace
