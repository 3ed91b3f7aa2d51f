#pragma once
#include "games/quiz/quiz_to_goal/QuizToGoalData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Button;
class Image;
class RectTransform;
} // namespace engine

class AnswerHandle;
class QTGGameManager;
class QTGPlayerManager;
class QuestionPopup;
class TextPopUp;

// One answer card: its tap is judged by the question's answer mode, and its
// animations show the judgement.
class AnswerCard : public engine::MonoBehaviour {
public:
    using Answers = QuizToGoal::QuestionsGameData::Answers;

    // Set in the scene.
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::RectTransform> card;
    engine::Ref<engine::RectTransform> panel_block;
    engine::Ref<QuestionPopup> questionPopup;
    std::shared_ptr<engine::AudioClip> sfxClick;
    engine::Ref<QTGPlayerManager> qTGPlayerManager;
    engine::Ref<QTGGameManager> manager;
    engine::Ref<TextPopUp> text_popup;
    engine::Ref<engine::Image> star_card;
    engine::Ref<engine::Image> correct_card;
    engine::Ref<engine::Image> Incorrect_card;

    engine::Ref<AnswerHandle> answerHandle; // found among its parents before the first frame
    bool isClick = false;
    bool clicked = false;
    bool selected = false;
    bool isCorrect = false;
    std::int32_t matchKey = 0;
    Answers answer;
    std::int32_t countCorrect = 0;
    engine::Vector2 startPos, targetPos;

    void OnClick();
    void ReceiveAnswer(std::int32_t iAns);
    QuizToGoal::QuestionStatus CheckAnswer(const QuizToGoal::QuestionsGameData& current, std::int32_t iAns);
    bool IsError(AnswerType answerType) const;
    static std::int32_t CountAanswerCorrect(const QuizToGoal::QuestionsGameData& current);
    void SetAnswer(const Answers& given);
    void CardStatus(const std::string& status);

    void StageSelect();
    void ResetPos();
    void Popup();
    void Popout();
    void AnimationCorrectCard();
    void AnimationInCorrectCard();
    void ReversCard();
    void ShowPanelBlock();

protected:
    void Awake() override;
    void Start() override;

private:
    void Feedback(QuizToGoal::QuestionStatus result);
    void Right();
    void WrongPair();
    void Wrong();
    // The card's scale from `from` to `to` in `seconds`, after `delay`.
    void Scale(engine::Vector3 from, engine::Vector3 to, float seconds, float delay);
    // The card and its blocker from `from` to `to` in `seconds`, after `delay`.
    void Move(engine::RectTransform* rect, engine::Vector2 from, engine::Vector2 to, float seconds, float delay,
              std::function<void()> done = {});
    void Later(float seconds, std::function<void()> action);
};
