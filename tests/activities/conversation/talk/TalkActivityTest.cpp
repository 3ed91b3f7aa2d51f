#include "tests/activities/conversation/talk/TalkFixture.h"

#include "activities/conversation/talk/TalkTemplates.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/LessonActivity.h"
#include "seams/school/WexaAnalytics.h"

#include "backend/storage/PlayerDataManager.h"

#include "engine/math/Random.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using talk_testing::TalkFixture;

MicPopData Set(const std::string& id, const std::string& word) {
    MicPopData set;
    set._id = id;
    set.word = word;
    return set;
}

// The set drawn for a sub_id_list: an id of the list, the last set of that id,
// the first set when none has it.
TEST(TalkSetChoice, TheDrawnIdTakesItsLastSetAndAnUnknownIdTheFirstSet) {
    const std::vector<MicPopData> sets{Set("a", "red"), Set("b", "blue"), Set("b", "green")};
    struct Case {
        std::vector<std::string> ids;
        std::string word;
    };
    for (const Case& c : {Case{{"a"}, "red"}, Case{{"b"}, "green"}, Case{{"z"}, "red"}})
        EXPECT_EQ(TalkActivity::ChooseSet(sets, c.ids).word, c.word) << c.ids.front();
}

TEST(TalkSetChoice, EveryIdOfTheListIsDrawnTheLastOneToo) {
    const std::vector<MicPopData> sets{Set("a", "red"), Set("b", "blue")};
    engine::Random::InitState(7);
    std::set<std::string> drawn;
    for (int i = 0; i < 64; ++i) drawn.insert(TalkActivity::ChooseSet(sets, {"a", "b"}).word);
    EXPECT_EQ(drawn, (std::set<std::string>{"red", "blue"}));
}

class TalkActivityTest : public TalkFixture {};

// The whole turn: the picture grows in, the question plays, the microphone
// slides up by its height, 20 and the offset; a good answer gives stars, the
// word goes to the school analytics and the lesson moves on.
TEST_F(TalkActivityTest, AGoodAnswerShowsStarsAndEndsTheGame) {
    std::vector<std::string> tracked;
    WEXA::WexaAnalytics::TrackWord = [&](const std::string& activity, bool tryAgain, const auto&, const std::string&) {
        tracked.push_back(activity + (tryAgain ? " again" : ""));
    };
    Serve(Talk("s1", " red ", R"(,"background_image_uri":")" + Media("back.png") + R"(")"));
    OneGame(R"("s1")");
    StartGame<TalkActivity>();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return Game().isGameReady(); }));
    EXPECT_TRUE(Game().questionImage->enabled());
    EXPECT_TRUE(Game().backgroundImage->gameObject()->activeInHierarchy());
    EXPECT_EQ(Game().CompareWord, "red");
    EXPECT_FALSE(Listening()) << "the question plays first";
    ASSERT_TRUE(Await([] { return Listening(); }));
    EXPECT_TRUE(log.Contains("Show Mic Button"));
    EXPECT_FALSE(PauseShown());
    const engine::RectTransform& mic = *Game().sttBtn;
    EXPECT_FLOAT_EQ(mic.anchoredPosition().y, mic.rect().height + 20.0f + 10.0f);
    Say("red", 95.0);
    ASSERT_FALSE(HasFatalFailure());
    AwaitStars();
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_EQ(tracked, std::vector<std::string>{"moviegame"});
    EXPECT_TRUE(log.Contains("Percent of same word 0.95"));
    EXPECT_FALSE(Listening());
    EXPECT_TRUE(PauseShown());
}

// No picture, no sound, a picture that does not download: the microphone still opens.
struct MissingMedia {
    const char* name;
    std::string field;
    bool pictureShown;
};

class TalkMissingMediaTest : public TalkFixture, public ::testing::WithParamInterface<MissingMedia> {};

TEST_P(TalkMissingMediaTest, TheMicrophoneStillOpens) {
    const std::string link = GetParam().field == "missing" ? Media("missing.png") : "";
    const std::string field = GetParam().field == "missing" ? "img_uri" : GetParam().field;
    Serve(Talk("s1", "red", R"(,")" + field + R"(":")" + link + R"(")"));
    OneGame(R"("s1")");
    StartGame<TalkActivity>();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return Listening(); }));
    EXPECT_EQ(Game().questionImage->enabled(), GetParam().pictureShown);
    Say("red", 95.0);
    ASSERT_TRUE(Await([this] { return ended == 1; }));
}

INSTANTIATE_TEST_SUITE_P(TalkMedia, TalkMissingMediaTest,
                         ::testing::Values(MissingMedia{"NoPicture", "img_uri", false},
                                           MissingMedia{"NoSound", "sound_uri", true},
                                           MissingMedia{"PictureMissing", "missing", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A set naming a lesson video leaves the lesson to it once the current one ends.
TEST_F(TalkActivityTest, ANextIndexSendsTheLessonToThatVideo) {
    Serve(Talk("s1", "red", R"(,"nextIndex":1)"));
    OneGame(R"("s1")", false,
            R"(,"video_data":[{"video_uri":")" + Media("a.mp4") + R"(","isLoop":true},{"video_uri":")" +
                Media("b.mp4") + R"(","isLoop":false}])");
    StartGame<TalkActivity>();
    ASSERT_FALSE(HasFatalFailure());
    Say("red", 95.0);
    AwaitStars();
    LessonActivity& lesson = *RectMapperHandler::Instance()->lessonActivity;
    ASSERT_TRUE(Await([&] { return lesson.TargetIndex() == 1; }));
    EXPECT_EQ(ended, 0);
}

// A failed try repeats the question once, when the template has a question
// text; a second failure goes on, and the skip button is hidden then.
TEST_F(TalkActivityTest, AFailedTryIsRepeatedOnceOnly) {
    Serve(Talk("s1", "red"));
    OneGame(R"("s1")");
    StartGame<TalkActivity>();
    ASSERT_FALSE(HasFatalFailure());
    Say("red", 40.0);
    AwaitStars();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Game().tryCount, 1);
    Say("red", 20.0);
    AwaitStars();
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_EQ(Game().tryCount, 1);
    auto* home = engine::Object::FindObjectOfType<HomeButton>();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->skipButton->gameObject()->activeSelf());
}

TEST_F(TalkActivityTest, WithoutAQuestionTextAFailedTryGoesOn) {
    Serve(Talk("s1", "red"));
    OneGame(R"("s1")");
    StartGame<TalkActivity>();
    ASSERT_FALSE(HasFatalFailure());
    Game().question.clear();
    Say("red", 0.0);
    AwaitStars();
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_EQ(Game().tryCount, 0);
}

// In a live class the pause button is neither hidden nor shown by the game.
TEST_F(TalkActivityTest, ALiveClassLeavesThePauseButtonAlone) {
    Serve(Talk("s1", "red"));
    OneGame(R"("s1")");
    StartGame<TalkActivity>();
    ASSERT_FALSE(HasFatalFailure());
    PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::LIVE_CLASS;
    UniversalPause::Instance()->Show();
    Say("red", 95.0);
    EXPECT_TRUE(PauseShown());
    UniversalPause::Instance()->Hide();
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_FALSE(PauseShown());
}

// Leaving the lesson runs the game's clean-up: the speak button reaches it no more.
TEST_F(TalkActivityTest, LeavingTheLessonUnsubscribesTheSpeakButton) {
    Serve(Talk("s1", "red"));
    OneGame(R"("s1")");
    StartGame<TalkActivity>();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return Listening(); }));
    LessonActivity& lesson = *RectMapperHandler::Instance()->lessonActivity;
    ASSERT_TRUE(lesson.OnExitScene);
    lesson.OnExitScene();
    EXPECT_TRUE(log.Contains("destory"));
    Game().SpeakButton->OnSpeakFinisedArray.Invoke({"red"});
    Wait(3.0f);
    EXPECT_FALSE(StarsUp());
    EXPECT_FALSE(log.Contains("Percent of same word"));
}

// Bad content ends in the faulty-content dialog, which leads home.
struct BadContent {
    const char* name;
    std::string content;
    std::string subIds;
    std::string message;
};

class TalkBadContentTest : public TalkFixture, public ::testing::WithParamInterface<BadContent> {};

TEST_P(TalkBadContentTest, ShowsTheFaultyContentDialog) {
    games["g1"] = GetParam().content;
    OneGame(GetParam().subIds);
    OpenActivity();
    ASSERT_FALSE(HasFatalFailure());
    ExpectFaultyContent(GetParam().message + "\n> Fix on Web Tools");
}

INSTANTIATE_TEST_SUITE_P(
    TalkContent, TalkBadContentTest,
    ::testing::Values(BadContent{"NotAList", R"({"word":"red"})", R"("s1")", "Game data is not a list of content sets"},
                      BadContent{"WrongType", R"([{"_id":"s1","word":7}])", R"("s1")",
                                 "Game data is not a list of content sets"},
                      BadContent{"EmptyList", "[]", R"("s1")", "No content set in the game data"},
                      BadContent{"EmptySubIdList", R"([{"_id":"s1","word":"red"}])", "", "Empty sub_id_list"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
