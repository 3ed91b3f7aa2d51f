#include "tests/games/quiz/quiz_to_goal/QuizToGoalFixture.h"

#include "backend/localization/StringExtension.h"

#include <gtest/gtest.h>

#include <string>

namespace qtg_testing {
namespace {

// What a reply of the route leads to: the faulty-content dialog (its message), the race's own
// "Empty Data" dialog, or the client's failure dialog for an id the server does not know.
enum class Ends { Faulty, EmptyData, Failed };

struct ContentRow {
    const char* name;
    const char* reply; // none: the server does not know the id
    Ends ends;
};

class QuizToGoalContentTest : public QuizToGoalFixture, public testing::WithParamInterface<ContentRow> {};

TEST_P(QuizToGoalContentTest, BadContentEndsInItsDialog) {
    const ContentRow& row = GetParam();
    Race(OneRight());
    if (row.reply) sets["g1"] = row.reply;
    else sets.clear();
    StartGame<QTGGameManager>();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_FALSE(Manager().selectCharacterPopUp->activeSelf());
    switch (row.ends) {
    case Ends::Faulty: return ExpectFaultyContent("Game data is not a list of question sets\n> Fix on Web Tools");
    case Ends::EmptyData:
        EXPECT_EQ(DialogText(), StringExtension::Translate("Empty Data"));
        TapOk();
        EXPECT_TRUE(loaded.empty());
        return;
    case Ends::Failed: EXPECT_EQ(RouteRequests(), 1u); return;
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, QuizToGoalContentTest,
                         testing::Values(ContentRow{"NotAList", R"({"questions":[]})", Ends::Faulty},
                                         ContentRow{"NotJson", "questions", Ends::Faulty},
                                         ContentRow{"WrongTypedQuestions", R"([{"questions":"red"}])", Ends::Faulty},
                                         ContentRow{"EmptyList", "[]", Ends::EmptyData},
                                         ContentRow{"FirstWithoutQuestions", R"([{"theme_name":"water"}])",
                                                    Ends::EmptyData},
                                         ContentRow{"EmptyQuestions", R"([{"questions":[]}])", Ends::EmptyData},
                                         ContentRow{"UnknownId", nullptr, Ends::Failed}),
                         [](const testing::TestParamInfo<ContentRow>& info) { return std::string(info.param.name); });

class QuizToGoalMissingMediaTest : public QuizToGoalFixture {};

// An introduction clip that does not download goes on to the countdown, as a race without one.
TEST_F(QuizToGoalMissingMediaTest, AMissingIntroductionStillStartsTheRace) {
    Race(OneRight(), R"(,"music_intro_uri":")" + Media("missing-intro.mp3") + "\"");
    StartAndAwaitQuestion();
    EXPECT_TRUE(Manager().moveStage);
}

// A question whose recording does not download is read as one without, so its cards take taps;
// a picture that does not download leaves its card without one.
TEST_F(QuizToGoalMissingMediaTest, AMissingRecordingFreesTheCards) {
    Race(Question(0, Answer("missing-red", true) + "," + Answer("blue", false),
                  R"(,"introduction_voice_uri":")" + Media("missing-question.mp3") + "\""));
    StartAndAwaitQuestion();
    TapCard(0);
    ASSERT_TRUE(Await([] { return Manager().curQuestionIndex == 1; }));
    EXPECT_EQ(Manager().scorePlayer, 1);
}

} // namespace
} // namespace qtg_testing
