#pragma once
#include "games/quiz/quiz_to_goal/QuizToGoalData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

class AnswerCard;
class QTGGameManager;
class QuestionPopup;

// The row of answer cards under the question panel and the judging state of
// one question; it also runs the cards' feedback timelines.
class AnswerHandle : public engine::MonoBehaviour {
public:
    using Answers = QuizToGoal::QuestionsGameData::Answers;

    // Set in the scene.
    std::vector<engine::Ref<AnswerCard>> answerCards;
    engine::Ref<QuestionPopup> questionPopup;
    engine::Ref<QTGGameManager> manager;

    std::int32_t index = 0;
    std::int32_t answerCount = 0;
    std::vector<Answers> stackAnswers;
    std::int32_t matchKeyTemp = 0;
    std::int32_t matchCount = 0;
    std::int32_t selectCount = 0;
    std::int32_t correctAnswer = 0;
    QuizToGoal::QuestionsGameData question; // the question on the cards

    // Puts the answers on the cards by position, hides the spare cards and pops the used ones up.
    void SetUp(const std::vector<Answers>& answers, const QuizToGoal::QuestionsGameData& current);
    // The highest row index whose card is being judged, else the last tapped one.
    std::int32_t AnswerIndex();
    void SelectCorrectAnswer();
    void SelectWrongAnswer();
    void ClickReset();
    void ResetCard();
    void SelectPopout();
    void HideAll();
    void ResetButtonStatus();
    void ShowCorrectAnswer();
    void ShowCorrectAnswerMatching();
    void ResetPositionAllCard();
    engine::IEnumerator AnimationAnswer();

    // Runs `action` `seconds` after now, on the row's clock.
    void Schedule(float seconds, std::function<void()> action);

private:
    // Every card in use that `pick` chooses.
    void Each(const std::function<bool(const AnswerCard&)>& pick, const std::function<void(AnswerCard&)>& act);
    void ShowPair(std::int32_t key);
};
