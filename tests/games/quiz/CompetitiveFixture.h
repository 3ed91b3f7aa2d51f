#pragma once
#include "tests/activities/frame/FrameFixture.h"
#include "tests/speech/tts/LoopbackSynthesis.h"

#include "games/quiz/competitive/QuizMenuManager.h"
#include "games/quiz/competitive/UIManager.h"

#include <deque>
#include <string>
#include <vector>

namespace quiz_testing {

// The competitive quiz's scene against the loopback server: the competitions and their score
// entries of the competition routes, the quiz sets of `games`, and the recordings scored with the
// next of `scores` for the word asked. The signed-in parent is "parent-me".
class CompetitiveFixture : public cards_testing::FrameFixture {
protected:
    CompetitiveFixture();

    // A spoken question with a picture, or without one ("").
    std::string Spoken(const std::string& word, const std::string& picture) const;
    // The quiz set "q1" of the questions (JSON without brackets), played by the one competition.
    void Competition(const std::string& questions);

    // Loads the scene and waits until its menu has selected its first competition.
    void OpenMenu();
    // Taps the play button and waits until the race's first question has been spoken.
    void StartRace();
    // The spoken question on screen answered: the speak button slides in, and its score is booked.
    void SayIt();
    // Steps until the result table shows.
    void AwaitResult(int frameLimit = 20000);

    static QuizGameCompetitive2::QuizMenuManager& Menu();
    static QuizGameCompetitive2::UIManager& Race();
    std::vector<testing_support::RecordedRequest> Saved() const;
    // The log entries that contain the text.
    std::size_t Logged(const std::string& text) const;

    std::string competitions = R"([{"_id":"c1","name":"Colour Cup","quiz_id":"q1"}])";
    std::string boardReply = "[]";
    std::deque<double> scores;
    speech_testing::LoopbackSynthesis synthesis{0.5f};
};

} // namespace quiz_testing
