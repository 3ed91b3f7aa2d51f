#include "tests/activities/frame/FrameFixture.h"

#include "foundation/ui/VorlexDialog.h"

#include <gtest/gtest.h>

// The flow every game runs, seen through the frame's test game: what it does
// with content it cannot play, with a download that fails, and with an end
// reported twice.
namespace {

using cards_testing::FrameFixture;
using cards_testing::kSoundSeconds;

class GameFlowTest : public FrameFixture {};

struct FaultCase {
    std::string name;
    std::string subIds;
    bool secondSetHasRectangles;
    bool answerIsAList;
    std::string message;
};

class GameFlowFaultTest : public GameFlowTest, public ::testing::WithParamInterface<FaultCase> {};

// Each fault takes the faulty-content dialog (whose OK leads home) before a
// button is made: the answer is no list, the list of ids is empty, it names no
// set of the answer, or one of the sets it names is refused by the game's own
// check, also when that set is not the one drawn to be played.
TEST_P(GameFlowFaultTest, ContentThatCannotBePlayedTakesTheFaultyContentDialog) {
    const FaultCase& fault = GetParam();
    OneGame(fault.subIds);
    games["g1"] = fault.answerIsAList
                      ? "[" + Set("s1", Word("red", true), Rect(10)) + "," +
                            Set("s2", Word("red", true), fault.secondSetHasRectangles ? Rect(10) : "") + "]"
                      : R"({"sets":[]})";
    OpenActivity();
    ASSERT_NO_FATAL_FAILURE(ExpectFaultyContent(fault.message + "\n> Fix on Web Tools"));
    EXPECT_EQ(GameRequests(), 1u);
    EXPECT_TRUE(!RectMapperHandler::IsLive() || Handler().buttonList.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, GameFlowFaultTest,
    ::testing::Values(FaultCase{"not a list", R"("s1")", true, false, "Game data is not a list of content sets"},
                      FaultCase{"no ids", "", true, true, "Empty sub_id_list"},
                      FaultCase{"no listed set", R"("s9")", true, true,
                                "No content set of sub_id_list in the game data"},
                      FaultCase{"a listed set refused", R"("s1","s2")", false, true, "No rectangle in content set s2"}),
    [](const auto& info) { return cards_testing::ParamName(info.param.name); });

// The same sets with the refused one left out of the list play.
TEST_F(GameFlowTest, ASetTheListLeavesOutIsNotChecked) {
    OneGame(R"("s1")");
    games["g1"] = "[" + Set("s1", Word("red", true), Rect(10)) + "," + Set("s2", Word("red", true), "") + "]";
    StartAndAsk();
    EXPECT_EQ(Handler().buttonList.size(), 1u);
    EXPECT_FALSE(DialogUp());
}

// A download the server refuses takes the network's failure dialog, not the
// faulty-content one, and the game does not start.
TEST_F(GameFlowTest, AFailedDownloadShowsTheFailureAndPlaysNothing) {
    OneGame(R"("s1")");
    OpenActivity();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(VorlexDialog::Dialog()->hearderText->text(), "Fail!!");
    EXPECT_EQ(DialogText().find("Fix on Web Tools"), std::string::npos);
    EXPECT_EQ(GameRequests(), 1u);
    EXPECT_TRUE(!RectMapperHandler::IsLive() || Handler().buttonList.empty());
    EXPECT_EQ(ended, 0);
}

// The game's end reported twice (two completions in one frame, then one more
// during the wait) ends the activity once, 3 s after the first.
TEST_F(GameFlowTest, AnEndReportedTwiceEndsOnce) {
    OneGame(R"("s1")");
    games["g1"] = "[" + Set("s1", Word("red", true), Rect(10)) + "]";
    StartAndAsk();
    auto* game = engine::Object::FindObjectOfType<FrameTestActivity>();
    ASSERT_NE(game, nullptr);
    game->CompleteEvent();
    game->CompleteEvent();
    EXPECT_TRUE(game->Finished());
    Wait(1.0f);
    game->Finish();
    Wait(1.9f);
    EXPECT_EQ(ended, 0);
    Wait(0.2f);
    EXPECT_EQ(ended, 1);
    Wait(3.0f + kSoundSeconds);
    EXPECT_EQ(ended, 1);
}

} // namespace
