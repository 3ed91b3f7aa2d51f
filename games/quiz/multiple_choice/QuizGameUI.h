/*
 * Declares the quiz's screen and the state that lives between its callbacks. The scene sets the
 * references, the manager starts rounds through NewSetQuestion, and taps or recorded speech lead
 * back to the manager. The two question counters only grow, so they cover the whole life of the
 * screen.
 */
#pragma once
#include "games/quiz/multiple_choice/QuizData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class SttButton;

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
} // namespace engine

namespace Quiz {

class ChoiceScript;
class Progress;
class QuizGameManager;

// The quiz's screen: the countdown before the first question, one panel a
// question made from its layout's template, the taps on its choices, and the
// spoken answer with the sliding speak button and the star popup. It counts
// the choice and spoken questions shown, on which the result's rates rest.
class QuizGameUI : public engine::MonoBehaviour {
public:
    static constexpr const char* kStarPopup = "Popups/RewardStar";

    // Set in the scene.
    engine::Ref<engine::GameObject> countdown_panel;
    engine::Ref<engine::GameObject> topicEng;
    engine::Ref<engine::GameObject> topicChi;
    engine::Ref<engine::GameObject> quizBg;
    engine::Ref<engine::GameObject> choiceBlocker;
    engine::Ref<engine::GameObject> musicCreator;
    engine::Ref<QuizGameManager> quizManager;
    engine::Ref<Progress> progress;
    engine::Ref<engine::Button> retakeBtn;
    engine::Ref<engine::Button> exit;
    // Number of steps left; CountdownToStart uses it as its loop counter and as index plus one
    // into circleDownload.
    std::int32_t countdownTime = 3;
    engine::Ref<engine::GameObject> rocketLoad;
    engine::Ref<engine::Image> countdownwDisplayStart;
    std::shared_ptr<engine::Sprite> countdownImgstart;
    std::shared_ptr<engine::Sprite> countdownImgstartChinese;
    std::vector<engine::Ref<engine::GameObject>> circleDownload; // one a countdown step
    engine::Ref<engine::ParticleSystem> particleStar;
    engine::Ref<SttButton> SpeakButton;
    // Added to the button's size on each axis when MoveDirection computes the shown position.
    engine::Vector2 MicOffest{0.0f, 10.0f};
    std::shared_ptr<engine::AudioClip> countDown;
    std::shared_ptr<engine::AudioClip> correct;
    std::shared_ptr<engine::AudioClip> incorrect;
    std::shared_ptr<engine::AudioClip> micpopup;
    engine::ObjectTemplate clonePanelImagetext;
    engine::ObjectTemplate clonePanelImageimage;
    engine::ObjectTemplate clonePanelTextimage;
    engine::ObjectTemplate clonePanelStt;

    // The round's state.
    Question current_question;
    std::int32_t current_round = 0;
    // True from the first tap on a choice until NewSetQuestion has set up the next question.
    bool answered = false;
    engine::Ref<engine::GameObject> tempObj; // the current question's panel
    engine::Ref<engine::RectTransform> sttBtn;
    // The speak button's hidden position, taken from the scene in Start.
    engine::Vector2 savePos{};
    bool isShowBtn = false;
    std::string CompareWord;
    // Score of the last spoken answer: a recognition share of 0.5 is kept as 50.
    float Percent = 0.0f;
    engine::Ref<engine::GameObject> starPopup;

    // Counts the question as well as showing it, so one call belongs to one round.
    void NewSetQuestion(const Question& question, std::int32_t round, std::int32_t questionType);
    engine::IEnumerator CountdownToStart(std::function<void()> callback);
    void OnClick(ChoiceScript* btn);
    void TtsQuestion();
    void RepeatQuestion() { TtsQuestion(); }
    void CorrectAnswer();
    void InCorrectAnswer();
    void StartMicGame();
    void Speak();
    void ShowBtn();
    void HideBtn();
    // The components of target scale the shown position, which is 0 on an axis whose factor is 0.
    // callback may be empty.
    void MoveDirection(engine::RectTransform* rect, engine::Vector2 target, bool isShow,
                       std::function<void()> callback);
    void OnSpeakEvent(const std::vector<std::string>& texts);
    void Retake();
    void Exit();

    // Spoken questions shown so far, including the one still open.
    std::int32_t GetSttCount() const { return sttCount; }
    std::int32_t GetRound() const { return current_round; }
    // Choice questions shown so far; spoken ones are left out.
    std::int32_t MaxQuiz() const { return maxScoreQuiz; }
    float GetPercent() const { return Percent; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Fills the panel from current_question, which must be set first.
    engine::GameObject* MakePanel(const engine::ObjectTemplate& layout, QuestionType type);
    void BlockChoices(bool blocked);

    std::int32_t sttCount = 0;
    std::int32_t maxScoreQuiz = 0;
};

} // namespace Quiz
