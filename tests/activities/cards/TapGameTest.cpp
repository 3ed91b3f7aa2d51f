#include "tests/activities/cards/TapFixture.h"

#include "learning/DailyLessonDataManager.h"
#include "learning/video/LessonActivity.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::kSoundSeconds;
using cards_testing::TapFixture;

class TapGameTest : public TapFixture {
protected:
    // The lesson's clips: the first loops under the game and names nextIndex, four more follow.
    std::string Clips(int nextIndex) const {
        std::string clips;
        for (int i = 0; i < 5; ++i)
            clips += std::string(i ? "," : "") + R"({"video_uri":")" + Media("clip" + std::to_string(i) + ".mp4") +
                     R"(","isLoop":)" + (i ? "false" : "true") + R"(,"nextIndex":)" +
                     std::to_string(i ? -1 : nextIndex) + "}";
        return R"(,"video_data":[)" + clips + "]";
    }
    std::string RecordedQuestion(const std::string& name) const { return R"(,"sound_uri":")" + Media(name) + "\""; }
    static bool Asked() { return RectMapperHandler::IsLive() && Handler().isQuestionEnd; }
};

// A tap on a correct button while the recorded question still plays is ignored;
// the same tap once the question has ended counts.
TEST_F(TapGameTest, ATapDuringTheRecordedQuestionIsIgnoredAndCountsAfterIt) {
    soundSeconds["question.wav"] = 2.0f;
    OneGame(R"("s1")");
    games["g1"] = "[" +
                  Set("s1", Word("red", true) + "," + Word("blue", false), Rect(10) + "," + Rect(40),
                      RecordedQuestion("question.wav")) +
                  "]";
    StartGame<TapActivity>();
    ASSERT_TRUE(Await([] { return RectMapperHandler::IsLive() && Handler().buttonList.size() == 2u; }));
    Step(3);
    const double asked = engine::Time::time();
    EXPECT_FALSE(Handler().isQuestionEnd);
    Tap(*ButtonAt("10").gameObject());
    EXPECT_EQ(Handler().correctCount, 0);
    EXPECT_FALSE(Handler().isSpeaking);
    EXPECT_TRUE(ButtonAt("10").button->interactable());
    ASSERT_TRUE(Await([] { return Handler().isQuestionEnd; }));
    EXPECT_NEAR(engine::Time::time() - asked, 2.0, 0.2) << "taps count once the clip has played";
    Tap(*ButtonAt("10").gameObject());
    EXPECT_EQ(Handler().correctCount, 1);
    EXPECT_TRUE(Handler().isSpeaking);
}

// Without a recording the question is said while the game loads, before the
// buttons appear; the repeat button then comes in and says it again.
TEST_F(TapGameTest, ASpokenQuestionIsSaidBeforeTheButtonsAndRepeatedOnTheButton) {
    OneGame(R"("s1")");
    games["g1"] = "[" + Set("s1", Word("red", true), Rect(10), R"(,"question":"Tap the red one")") + "]";
    StartGame<TapActivity>();
    ASSERT_TRUE(Await([this] { return synthesis.Spoken().size() == 1u; }));
    EXPECT_EQ(synthesis.Spoken()[0].text, "Tap the red one");
    EXPECT_TRUE(Handler().buttonList.empty()) << "the buttons come once the question has been said";
    ASSERT_TRUE(Await([] { return Asked(); }));
    EXPECT_EQ(Handler().buttonList.size(), 1u);
    Wait(0.5f);
    ASSERT_TRUE(Handler().repeat_Button->interactable());
    Tap(*Handler().repeat_Button->gameObject());
    EXPECT_FALSE(Handler().isQuestionEnd) << "taps wait while the question is said again";
    ASSERT_TRUE(Await([this] { return synthesis.Spoken().size() == 2u; }));
    EXPECT_EQ(synthesis.Spoken()[1].text, "Tap the red one");
    ASSERT_TRUE(Await([] { return Handler().isQuestionEnd; }));
}

// Of an answer holding A, B and C for the list [A, B], C is ignored: the words of A and
// B are recorded and one of them is played.
TEST_F(TapGameTest, OnlyTheListedSetsAreRecordedAndOneOfThemIsPlayed) {
    OneGame(R"("A","B")");
    games["g1"] = "[" + Set("A", Word("red", true), Rect(10)) + "," + Set("B", Word("blue", true), Rect(10)) + "," +
                  Set("C", Word("apple", true), Rect(10)) + "]";
    StartGame<TapActivity>();
    ASSERT_TRUE(Await([] { return Asked(); }));
    std::vector<std::string> words;
    for (const auto& word : DailyLessonDataManager::Instance()->learnedWordList) words.push_back(word.word);
    EXPECT_EQ(words, (std::vector<std::string>{"B"})) << "each set's words replace the ones before";
    EXPECT_EQ(DailyLessonDataManager::Instance()->stockReward, 2) << "one jewel for each listed set";
    const std::string played = Button(0).createButtonData->gameWord.Word;
    EXPECT_TRUE(played == "red" || played == "blue") << played;
}

// With is_show a finger points at every answer still waiting, hidden while an answer is said.
TEST_F(TapGameTest, FingersPointAtTheWaitingAnswers) {
    OneGame(R"("s1")");
    games["g1"] =
        "[" + Set("s1", Word("red", true) + "," + Word("blue", true), Rect(10) + "," + Rect(40), R"(,"is_show":true)") +
        "]";
    StartGame<TapActivity>();
    ASSERT_TRUE(Await([] { return Asked(); }));
    Step();
    ASSERT_EQ(Handler().fingerList.size(), 2u);
    EXPECT_TRUE(Handler().fingerList[0]->gameObject()->activeSelf());
    EXPECT_TRUE(Handler().fingerList[1]->gameObject()->activeSelf());
    Tap(*Button(0).gameObject());
    EXPECT_FALSE(Handler().fingerList[1]->gameObject()->activeSelf()) << "hidden while the answer is said";
    ASSERT_TRUE(Await([] { return !Handler().isSpeaking; }));
    Step();
    EXPECT_FALSE(Handler().fingerList[0]->gameObject()->activeSelf()) << "the answer given";
    EXPECT_TRUE(Handler().fingerList[1]->gameObject()->activeSelf());
}

// A question clip that cannot be loaded counts as loaded: taps count and the
// repeat button comes in at once.
TEST_F(TapGameTest, AQuestionClipThatFailsLetsTheTapsCountAtOnce) {
    OneGame(R"("s1")");
    games["g1"] = "[" + Set("s1", Word("red", true), Rect(10), RecordedQuestion("missing-question.wav")) + "]";
    StartGame<TapActivity>();
    ASSERT_TRUE(Await([] { return RectMapperHandler::IsLive() && Handler().buttonList.size() == 1u; }));
    ASSERT_TRUE(Await([] { return Handler().isQuestionEnd; }, 3));
    EXPECT_TRUE(Handler().is_repeat_able);
    Tap(*Button(0).gameObject());
    EXPECT_EQ(Handler().correctCount, 1);
}

// A set without a picture hides the picture and the panel behind it and plays on to its end.
TEST_F(TapGameTest, ASetWithoutAPicturePlaysWithThePictureHidden) {
    OneGame(R"("s1")");
    std::string set = Set("s1", Word("red", true), Rect(10));
    set.replace(set.find(Media("scene.png")), Media("scene.png").size(), " ");
    games["g1"] = "[" + set + "]";
    StartGame<TapActivity>();
    ASSERT_TRUE(Await([] { return Asked(); }));
    EXPECT_FALSE(Game().backgroundImage->enabled());
    EXPECT_FALSE(Handler().backgroundPanel->activeSelf());
    Tap(*Button(0).gameObject());
    ASSERT_TRUE(Await([this] { return ended == 1; }));
}

// The end: 3 s after the completing answer has been said without the ending effect, at
// once with it; a first clip whose nextIndex is above 0 sends the lesson to that clip
// instead of the next game, and no clip, -1 or 0 go on with NextActivity.
struct EndCase {
    const char* name;
    bool video;
    int nextIndex;
    bool endingEffect;
    int clip; // the lesson's clip after the end
};

class TapEndTest : public TapGameTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TapEndTest, TheGameEndsAsItsFirstClipAndEndingEffectSay) {
    const EndCase& c = GetParam();
    OneGame(R"("s1")", c.endingEffect, c.video ? Clips(c.nextIndex) : "");
    games["g1"] = "[" + Set("s1", Word("red", true) + "," + Word("blue", false), Rect(10) + "," + Rect(40)) + "]";
    StartGame<TapActivity>();
    ASSERT_TRUE(Await([] { return Asked(); }));
    LessonActivity& lesson = *Handler().lessonActivity;
    int completions = 0;
    Handler().OnEventCompleted.Add([&] { ++completions; });
    Tap(*ButtonAt("10").gameObject());
    Wait(kSoundSeconds - 0.1f);
    EXPECT_EQ(completions, 0);
    Wait(0.2f);
    ASSERT_EQ(completions, 1) << "complete once the answer has been said";
    const bool jumps = c.clip > 0;
    if (!c.endingEffect) {
        Wait(2.85f);
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(lesson.VideoIndex(), 0);
        Wait(0.2f);
    } else {
        Step(3);
    }
    EXPECT_EQ(ended, jumps ? 0 : 1);
    EXPECT_EQ(lesson.VideoIndex(), c.clip);
}

INSTANTIATE_TEST_SUITE_P(Ends, TapEndTest,
                         ::testing::Values(EndCase{"no_video", false, -1, false, 0},
                                           EndCase{"next_index_minus_one", true, -1, false, 0},
                                           EndCase{"next_index_zero", true, 0, false, 0},
                                           EndCase{"next_index_four", true, 4, false, 4},
                                           EndCase{"ending_effect", false, -1, true, 0}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// Faulty content ends in the faulty-content dialog, whose OK leads home; a question
// clip, a picture or music that do not come leave the game playable to its end.
struct TapGameBadCase {
    const char* name;
    const char* type;
    const char* subIds;
    int answer;
    const char* message; // nullptr: the game plays
};

class TapBadContentTest : public TapGameTest, public ::testing::WithParamInterface<TapGameBadCase> {
protected:
    std::string Answer(int which) const {
        switch (which) {
        case 0: return "[" + Set("s1", Word("red", true), Rect(10)) + "]";
        case 1: return "[" + Set("s1", Word("red", true), "") + "]";
        case 2:
            return "[" +
                   Set("s1", Word("missing", true) + "," + Word("red", true), Rect(10) + "," + Rect(40),
                       RecordedQuestion("missing-question.wav") + R"(,"img_uri":")" + Media("missing-scene.png") +
                           "\"") +
                   "]";
        case 3:
            return "[" + Set("s1", Word("red", true), Rect(10), R"(,"bgm_uri":")" + Media("missing.wav") + "\"") + "]";
        case 5: return "[" + Set("s1", Word("red", true), Rect(10)) + "," + Set("s2", Word("red", true), "") + "]";
        default: return "";
        }
    }
};

TEST_P(TapBadContentTest, ShowsTheFaultyContentDialogOrPlaysOn) {
    const TapGameBadCase& c = GetParam();
    gameType = c.type;
    GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
        c.type, SceneConfig{c.type, {"MovieGame"}, TapTemplates::kTapTemplate});
    OneGame(c.subIds);
    games["g1"] = Answer(c.answer);
    StartGame<TapActivity>();
    if (c.message) {
        ExpectFaultyContent(c.message);
        EXPECT_FALSE(RectMapperHandler::IsLive() && !Handler().buttonList.empty());
        return;
    }
    ASSERT_TRUE(Await([] { return Asked(); }));
    const std::size_t count = Handler().buttonList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tap(*Button(i).gameObject());
        ASSERT_TRUE(Await([] { return !Handler().isSpeaking; }));
    }
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_FALSE(DialogUp());
}

INSTANTIATE_TEST_SUITE_P(
    Content, TapBadContentTest,
    ::testing::Values(
        TapGameBadCase{"blank type", "   ", R"("s1")", 0, "Empty game_type or game_id  \n> Fix on Web Tools"},
        TapGameBadCase{"no listed set", "TTS", R"("s9")", 0,
                       "No content set of sub_id_list in the game data\n> Fix on Web Tools"},
        TapGameBadCase{"no rectangles", "TTS", R"("s1")", 1, "No rectangle in content set s1\n> Fix on Web Tools"},
        // Either listed set may be drawn: one that cannot be played makes the content faulty.
        TapGameBadCase{"a listed set without rectangles", "TTS", R"("s1","s2")", 5,
                       "No rectangle in content set s2\n> Fix on Web Tools"},
        TapGameBadCase{"no data", "TTS", R"("s1")", 4, "Game data is not a list of content sets\n> Fix on Web Tools"},
        TapGameBadCase{"a question clip and a picture that fail", "TTS", R"("s1")", 2, nullptr},
        TapGameBadCase{"music that fails", "TTS", R"("s1")", 3, nullptr}),
    [](const ::testing::TestParamInfo<TapGameBadCase>& info) { return cards_testing::ParamName(info.param.name); });

} // namespace
