// The competitive quiz raced as a child races it: the demo child signed in at the built stand-in,
// which serves the competitions, their quiz set, its pictures and the speech; the play buttons
// tapped through the engine's input, each answer said by espeak-ng into the microphone and scored
// by the stand-in's recogniser, and the race's score saved there and shown on the reloaded menu.
#include "tests/activities/cards/StandinLessonFixture.h"
#include "tests/games/quiz/CompetitiveFixture.h"
#include "tests/speech/SpokenWord.h"

#include "games/quiz/competitive/PlayerData.h"
#include "games/quiz/competitive/QuizGameCompetitiveManager.h"

#include "backend/storage/LocalDataPlayer.h"
#include "speechscreens/buttons/SttButton.h"

#include "engine/core/Object.h"
#include "engine/media/CaptureSource.h"
#include "engine/media/Microphone.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace QuizGameCompetitive2;

constexpr int kSpeechFrames = 20000;

class CompetitiveStandinTest : public cards_testing::StandinLessonFixture<quiz_testing::CompetitiveFixture> {
protected:
    // The question on screen: its play button tapped, and its answer said once the microphone opens.
    void SayTheAnswer() {
        const std::string word = Race().quizManager->gameData.question_list[Race().quizIndex].answer_stt;
        const std::int32_t question = Race().quizIndex;
        Tap(*Race().playButton->gameObject());
        ASSERT_TRUE(Await([] { return Race().SpeakButton->_isStart; }, kSpeechFrames)) << "it records";
        auto clip = speech_testing::SpokenWord(word);
        ASSERT_TRUE(clip);
        engine::Microphone::captureSource(std::make_shared<engine::ClipCapture>(*clip));
        ASSERT_TRUE(Await([question] { return Race().quizIndex > question || Race().ResultShown(); }, kSpeechFrames));
        engine::Microphone::captureSource(std::make_shared<engine::SilentCapture>());
    }

    // The leaderboard row of the signed-in account: its name and score.
    static std::optional<std::pair<std::string, std::string>> OwnRow() {
        for (const PlayerData* row : Menu().rivalParent->GetComponentsInChildren<PlayerData>())
            if (row->background && row->background->color() == QuizMenuManager::kOwnRow)
                return std::pair{row->Name(), row->scoreText->text()};
        return std::nullopt;
    }
};

// "Colour Cup": its two spoken questions (red, blue) said, the score saved at the stand-in, and
// the reloaded menu's leaderboard showing the child's row with it.
TEST_F(CompetitiveStandinTest, ARaceEndsInTheMenuWhoseLeaderboardShowsTheNewScore) {
    OpenMenu();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Menu().CompetitiveID(), "comp-colours");
    ASSERT_TRUE(Await([] { return !Menu().rivalParent->GetComponentsInChildren<PlayerData>().empty(); }));
    EXPECT_FALSE(OwnRow());
    StartRace();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Race().Share(), 50);
    SayTheAnswer();
    ASSERT_FALSE(HasFatalFailure());
    StartRace();
    ASSERT_FALSE(HasFatalFailure());
    SayTheAnswer();
    ASSERT_FALSE(HasFatalFailure());
    AwaitResult(kSpeechFrames);
    ASSERT_FALSE(HasFatalFailure());
    const auto score = static_cast<int>(Race().player->scoreBar->value());
    EXPECT_GT(score, 0) << "the stand-in heard the words";
    ASSERT_TRUE(Await([] { return Race().returnButton->gameObject()->activeSelf(); }, kSpeechFrames));
    EXPECT_EQ(Served("/api/competition/add_score"), 1u);

    Tap(*Race().returnButton->gameObject());
    ASSERT_TRUE(
        Await([] { return engine::Object::FindObjectOfType<UIManager>() == nullptr && OwnRow(); }, kSpeechFrames));
    EXPECT_EQ(OwnRow()->first, LocalDataPlayer::ChildrenProfile()->firstname);
    EXPECT_EQ(OwnRow()->second, std::to_string(score));
}

} // namespace
