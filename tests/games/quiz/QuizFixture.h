#pragma once
#include "tests/activities/frame/FrameFixture.h"

#include "games/quiz/multiple_choice/QuizGameManager.h"
#include "games/quiz/multiple_choice/QuizGameUI.h"

#include "engine/core/GameObject.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quiz_testing {

// The quiz played from a lesson of the learning path against the loopback
// server: the lesson's one game is the quiz set "q1" of `games`, its pictures
// are made on request.
class QuizFixture : public cards_testing::FrameFixture {
protected:
    QuizFixture();

    // A question as the content writes it: its text, its picture (none: ""), its
    // answer type, its choices (a JSON list without brackets) and the right one.
    std::string Question(const std::string& text, const std::string& picture, int type, const std::string& choices,
                         int answer, const std::string& stt = "") const;
    // Three text choices, the first right, with a picture.
    std::string TextQuestion(const std::string& word) const;
    // Three picture choices of the words, with a question picture or without.
    std::string PictureQuestion(const std::string& words, bool withPicture, int answer) const;
    // The set q1 of the questions (a JSON list without brackets) played by the lesson.
    void PlaySet(const std::string& questions, const std::string& extra = "");

    static Quiz::QuizGameManager& Manager();
    static Quiz::QuizGameUI& Screen();
    // Opens the lesson and waits for the first question, its choices open.
    void StartQuiz();
    // Waits until the question of `round` is up and takes taps.
    void AwaitQuestion(int round, int frameLimit = 5000);
    // The choice button k of the question on screen.
    static engine::GameObject& Choice(std::size_t k);
    // Taps choice k of the question on screen.
    void Answer(std::size_t k);
    // The active home cell: of `type`, with the payload `data` (JSON).
    static void HomeCell(int type, const std::string& data);
    // Starts the active home cell as the home page does and waits for the quiz's manager.
    void OpenHomeCell();
    // Plays the question on screen to its end: the right choice tapped, or the word said.
    void AnswerRight();
    // Waits for the result screen's buttons and taps its next button, or the button of that name.
    void LeaveResult();
    void TapResultButton(const std::string& name);
    // The picture requests of the server so far.
    std::vector<std::string> PictureRequests() const;
};

} // namespace quiz_testing
