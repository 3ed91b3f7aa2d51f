/*
 * Runs the quiz's screen from the countdown to the judged answer. CountdownToStart reveals the
 * main panel and calls back; NewSetQuestion builds a panel, counts the question and has it read
 * aloud. A choice question opens to OnClick once the reading ends, while a spoken one goes on
 * through StartMicGame, Speak and OnSpeakEvent. Both ways end in QuizGameManager::Answer, given
 * the tapped option's name or nothing.
 */
#include "games/quiz/multiple_choice/QuizGameUI.h"
#include "games/quiz/multiple_choice/ChoiceScript.h"
#include "games/quiz/multiple_choice/Progress.h"
#include "games/quiz/multiple_choice/QuizGameManager.h"
#include "games/quiz/multiple_choice/QuizLayouts.h"
#include "games/quiz/multiple_choice/QuizParts.h"

#include "learning/ResultStarReward.h"
#include "learning/WaitExtention.h"
#include "learning/characters/ChineseGreeting.h"
#include "seams/school/WexaAnalytics.h"
#include "speechscreens/buttons/SttButton.h"

#include "speech/recognition/SttManager.h"
#include "speech/tts/TtsManager.h"

#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "foundation/utility/QuorUIExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quiz {
namespace {

constexpr float kPulseStep = 0.18f;
constexpr float kCountdownStep = 1.0f;
constexpr float kSpeakDelay = 1.0f;
constexpr float kSlide = 0.6f;
constexpr float kSlideLift = 20.0f;

// The circle's pulse: 0 to 1.2, 0.9, 1.2 and 1, a linear step each.
void AnimationLoad(engine::Transform* circle, std::size_t step = 0) {
    static constexpr float kScales[] = {0.0f, 1.2f, 0.9f, 1.2f, 1.0f};
    // Five scales make four tweens of 0.18 seconds, 0.72 in all, so the pulse ends within its
    // one-second countdown step. The call with step 4 returns here and ends the chain.
    if (step + 1 >= std::size(kScales)) return;
    const engine::Ref<engine::Transform> target(circle);
    const float from = kScales[step];
    const float to = kScales[step + 1];
    QuorTweenEctensions::TweenTranfrom(circle, Quor::Ttype::Scale, EasingType::Linear, {from, from, from}, {to, to, to},
                                       kPulseStep, 0.0f, [target, step] {
                                           if (target) AnimationLoad(target.get(), step + 1);
                                       });
}

} // namespace

void QuizGameUI::Start() {
    if (SpeakButton) {
        sttBtn = SpeakButton->rectTransform();
        // The button's resting place is read once, before any slide; MoveDirection starts a show
        // from it and ends a hide on it.
        if (sttBtn) savePos = sttBtn->anchoredPosition();
        SpeakButton->OnSpeakFinisedArray.Add(this, [this](std::vector<std::string> texts) { OnSpeakEvent(texts); });
        SpeakButton->OnSpeakStart.Add(this, [] { engine::Debug::Log("Start Speak"); });
        SpeakButton->OnSpeakStop.Add(this, [] { engine::Debug::Log("Finish Speak"); });
    }
    if (retakeBtn) retakeBtn->onClick().AddListener(this, [this] { Retake(); });
    if (exit) exit->onClick().AddListener(this, [this] { Exit(); });
}

void QuizGameUI::OnDestroy() { engine::Debug::Log("destory"); }

// Takes one second per step and one more for the start picture: with countdownTime at 3 the
// callback runs after about 4 seconds. countdownTime is counted down in place and stays at 0.
engine::IEnumerator QuizGameUI::CountdownToStart(std::function<void()> callback) {
    PlayClip(countDown);
    while (countdownTime >= 1) {
        // The circles are stored in rising order, so 3 picks index 2; a step without a circle
        // still takes its second.
        const auto at = static_cast<std::size_t>(countdownTime - 1);
        if (at < circleDownload.size() && circleDownload[at]) {
            circleDownload[at]->SetActive(true);
            AnimationLoad(circleDownload[at]->transform());
        }
        co_await engine::WaitForSeconds(kCountdownStep);
        countdownTime -= 1;
    }
    Show(rocketLoad, false);
    if (particleStar) particleStar->Play();
    if (countdownwDisplayStart) {
        countdownwDisplayStart->gameObject()->SetActive(true);
        countdownwDisplayStart->sprite(ChineseGreeting::Applies() ? countdownImgstartChinese : countdownImgstart);
    }
    co_await engine::WaitForSeconds(kCountdownStep);
    if (countdownwDisplayStart) countdownwDisplayStart->gameObject()->SetActive(false);
    if (quizManager) Show(quizManager->mainPanel, true);
    Show(musicCreator, true);
    Show(countdown_panel, false);
    Show(quizBg, true);
    if (callback) callback();
}

// Clones a layout under this screen and fills the parts it has from current_question and the
// manager's loaded sprites, so both must be set before the call. Gives the panel back unfilled if
// it carries no QuizLayout, and null if nothing was instantiated.
engine::GameObject* QuizGameUI::MakePanel(const engine::ObjectTemplate& layout, QuestionType type) {
    engine::GameObject* panel = engine::Object::Instantiate(layout, transform());
    // The speak button and the blocker of the choices stay in front of the new panel.
    if (sttBtn && sttBtn->transform()->parent()) sttBtn->transform()->parent()->SetAsLastSibling();
    // Moved after the speak button's holder, so an active blocker covers that button too.
    if (choiceBlocker) choiceBlocker->transform()->SetAsLastSibling();
    QuizLayout* parts = panel ? panel->GetComponent<QuizLayout>() : nullptr;
    if (!parts) return panel;
    if (parts->question_text) parts->question_text->text(current_question.question_text);
    if (parts->question_image && quizManager) parts->question_image->sprite(quizManager->mQuestionImage);
    if (parts->repeatBtn) parts->repeatBtn->onClick().AddListener(this, [this] { RepeatQuestion(); });
    for (std::size_t k = 0; k < parts->choice_option.size(); ++k) {
        ChoiceScript* option = parts->choice_option[k].get();
        if (!option) continue;
        option->quizGameUI = this;
        option->quizGameManager = quizManager;
        option->progress = progress;
        // The name is the option's index as text, such as "2" for the third; OnClick hands it to
        // Answer, so renaming an option changes which answer it gives.
        option->gameObject()->name(std::to_string(k));
        if (engine::Button* button = option->btn())
            button->onClick().AddListener(this, [this, choice = engine::Ref<ChoiceScript>(option)] {
                if (choice) OnClick(choice.get());
            });
        if (type == QuestionType::ImageText) {
            if (auto* text = option->gameObject()->GetComponentInChildren<engine::Text>();
                text && k < current_question.choice.size())
                text->text(current_question.choice[k]);
        } else if (k < parts->img.size() && parts->img[k] && quizManager && k < quizManager->listSpriteChoice.size()) {
            parts->img[k]->sprite(quizManager->listSpriteChoice[k]);
        }
    }
    return panel;
}

// Starts a round. The type picks both the template and the counter: a choice question raises
// maxScoreQuiz, a spoken one sttCount, so calling this twice for one question would count it
// twice.
void QuizGameUI::NewSetQuestion(const Question& question, std::int32_t round, std::int32_t questionType) {
    Show(quizBg, true);
    current_question = question;
    current_round = round;
    if (progress) progress->ShowProgress();
    const auto type = static_cast<QuestionType>(questionType);
    switch (type) {
    case QuestionType::ImageText:
    case QuestionType::ImageImage:
    case QuestionType::TextImage: {
        maxScoreQuiz += 1;
        const engine::ObjectTemplate& layout = type == QuestionType::ImageText    ? clonePanelImagetext
                                               : type == QuestionType::ImageImage ? clonePanelImageimage
                                                                                  : clonePanelTextimage;
        tempObj = MakePanel(layout, type);
        Show(tempObj, true);
        TtsQuestion();
        break;
    }
    case QuestionType::Stt:
        tempObj = MakePanel(clonePanelStt, type);
        Show(tempObj, true);
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PauseAllMusic();
        sttCount += 1;
        BlockChoices(true);
        TtsManager::Instance()->Speak(current_question.question_text, engine::BindTo(this, [this] { StartMicGame(); }));
        break;
    // A type without a case above makes no panel and raises no counter; the question is only read
    // aloud.
    default: TtsQuestion();
    }
    answered = false;
    if (auto* panel = LoadingPanel::Instance()) panel->Hide();
}

void QuizGameUI::BlockChoices(bool blocked) { Show(choiceBlocker, blocked); }

// Taps are blocked until the reading ends. A repeat after the answer lifts the blocker as well,
// but answered still stops a second choice.
void QuizGameUI::TtsQuestion() {
    BlockChoices(true);
    TtsManager::Instance()->Speak(current_question.question_text,
                                  engine::BindTo(this, [this] { BlockChoices(false); }));
}

void QuizGameUI::OnClick(ChoiceScript* btn) {
    if (answered || !quizManager) return;
    // Set before Answer runs, so a further tap during the same question is dropped.
    answered = true;
    if (quizManager->Answer(btn->gameObject()->name())) return btn->Correct();
    btn->Wrong(tempObj.get(), std::to_string(current_question.answer_index));
}

void QuizGameUI::CorrectAnswer() { PlayClip(correct); }

void QuizGameUI::InCorrectAnswer() { PlayClip(incorrect); }

// Runs after the reading. The expected answer goes to the recogniser before recording starts, and
// CompareWord keeps it for the scoring in OnSpeakEvent.
void QuizGameUI::StartMicGame() {
    BlockChoices(false);
    CompareWord = current_question.answer_stt;
    SttManager::Instance()->SetReferenceTexts({CompareWord});
    Speak();
}

void QuizGameUI::Speak() {
    WaitExtention::Wait(this, kSpeakDelay, [this] {
        // Checked after the delay, not before, so a button that has come in during that second is
        // left alone and no second recording is prepared.
        if (isShowBtn) return;
        ShowBtn();
        PlayClip(micpopup);
        if (SpeakButton) SpeakButton->PrepareRecord();
    });
}

void QuizGameUI::ShowBtn() { MoveDirection(sttBtn.get(), {0.0f, 1.0f}, true, nullptr); }

void QuizGameUI::HideBtn() { MoveDirection(sttBtn.get(), {0.0f, 1.0f}, false, nullptr); }

// Slides between savePos and a shown position computed from the rect's size. target is a factor
// per axis: {0, 1} with a height of 160 and an offset of 10 gives x 0 and y 160 + 20 + 10 = 190.
// Both ends are fixed, whatever the rect's present position.
void QuizGameUI::MoveDirection(engine::RectTransform* rect, engine::Vector2 target, bool isShow,
                               std::function<void()> callback) {
    if (!rect) return;
    const engine::Vector2 shown{target.x * (QuorUIExtensions::GetWidth(rect) + MicOffest.x),
                                target.y * (QuorUIExtensions::GetHeight(rect) + kSlideLift + MicOffest.y)};
    const engine::Vector2 from = isShow ? savePos : shown;
    const engine::Vector2 to = isShow ? shown : savePos;
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::EaseInElastic, from, to,
                                        kSlide, 0.0f, engine::BindTo(this, [this, isShow, callback] {
                                            // Changes only when the slide has ended, so during the
                                            // 0.6 seconds it still holds the earlier state.
                                            isShowBtn = isShow;
                                            if (callback) callback();
                                        }));
}

void QuizGameUI::OnSpeakEvent(const std::vector<std::string>&) {
    const auto& response = SttManager::Instance()->ResponseData();
    const float percent = SttManager::GetPercentVerification(CompareWord, response);
    if (WEXA::WexaAnalytics::TrackWord && response)
        WEXA::WexaAnalytics::TrackWord(engine::ToLowerInvariant(engine::EnumName(SceneName::QuizGame)), false,
                                       *response, "");
    engine::Debug::Log("Percent of same word " + std::to_string(percent) + " Word = " + CompareWord);
    HideBtn();
    // Books the score and passes the round on. The recognition share becomes a percentage, 0.85 to
    // 85, and is stored before Answer runs, so GetPercent already gives this round's value.
    auto booked = engine::BindTo(this, [this, percent](bool) {
        Percent = percent * 100.0f;
        if (quizManager) quizManager->Answer(std::nullopt);
    });
    ResultStarReward* stars = nullptr;
    if (const auto popup = engine::Resources::Load<engine::ObjectTemplate>(kStarPopup)) {
        starPopup = engine::Object::Instantiate(popup, transform()->root());
        stars = starPopup ? starPopup->GetComponent<ResultStarReward>() : nullptr;
    }
    // Without a popup nothing would call booked later, so it is called here; otherwise the round
    // would stay open.
    if (!stars) return booked(false);
    stars->Show(percent, booked);
}

void QuizGameUI::Retake() {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PauseAllMusic();
        sounds->PauseAllSound();
    }
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::QuizGame);
}

void QuizGameUI::Exit() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

} // namespace Quiz
