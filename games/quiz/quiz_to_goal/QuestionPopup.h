#pragma once
#include "games/quiz/quiz_to_goal/QuizToGoalData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Animator;
class AudioClip;
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

class QTGGameManager;

// The panel that shows and reads out each question, with its face and the
// block layer that keeps the cards from being tapped while it reads.
class QuestionPopup : public engine::MonoBehaviour {
public:
    static constexpr const char* kQuestionTime = "QuestionTime";
    static constexpr const char* kSelectAnswer = "SelectAnswer";
    static constexpr const char* kCorrectAnswer = "CorrectAnswer";
    static constexpr const char* kInCorrectAnswer = "InCorrectAnswer";

    // Set in the scene.
    engine::Ref<QTGGameManager> manager;
    engine::Ref<engine::GameObject> progressbarPanel;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::GameObject> blockAllCard;
    engine::Ref<engine::Animator> qAnim;
    engine::Ref<engine::RectTransform> iconVoice;
    engine::Ref<engine::Button> repeatQuestion;

    std::string question;
    std::optional<std::string> tts;
    engine::Vector2 startPos, targetPos;
    bool firstTime = true;
    QuizToGoal::QuestionsGameData data;
    std::shared_ptr<engine::AudioClip> questionSound;

    void Setup(const std::string& text, const std::optional<std::string>& speech,
               const QuizToGoal::QuestionsGameData& current);
    void AnimationPopup();
    void OnShowFinish();
    void RepeatQuesstion() { OnShowFinish(); }
    void CheckQuestionSound(const QuizToGoal::QuestionsGameData& current, std::function<void()> callback);
    void PlayQuestionSound();
    void ShowIconVoice();
    void HideIconVoice();
    void OnSpeakFinish();
    void AnimationPopOut();
    void OnScaleFinish();
    void Emoji(const std::string& status);
    void ShowBlockAllCard();
    void HideBlockAllCard();

protected:
    void Start() override;

private:
    // Reads the question without a recording: its speech text, its shown text, or nothing.
    void ReadWithoutRecording();
};
