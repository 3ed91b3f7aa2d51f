/*
 * Shows one question and reads it out while the answer cards are blocked. Setup stores the
 * question and starts a one-second show, after which OnShowFinish picks the recording or, without
 * one, speech. Both ways end in OnSpeakFinish, which frees the cards and sends the voice icon
 * back. The stored texts and data let the repeat button run the same reading again without Setup.
 * AnimationPopOut closes the panel and then asks the manager for the next question.
 */
#include "games/quiz/quiz_to_goal/QuestionPopup.h"
#include "games/quiz/quiz_to_goal/Delayed.h"
#include "games/quiz/quiz_to_goal/QTGGameManager.h"

#include "speech/tts/TtsManager.h"

#include "foundation/files/Loader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Vector3.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>

namespace {

constexpr int kClipTries = 60;
constexpr int kClipTimeOut = 15;
constexpr float kShowSeconds = 1.0f;
constexpr float kIconSeconds = 0.3f;
constexpr float kIconTravel = 300.0f;
constexpr float kPopOutSeconds = 0.5f;
constexpr float kFaceBack = 1.0f;
// The index of a face here is its index in the manager's emojiDrLorra, so both lists must keep the
// same order.
constexpr std::array<const char*, 4> kFaces = {QuestionPopup::kQuestionTime, QuestionPopup::kSelectAnswer,
                                               QuestionPopup::kCorrectAnswer, QuestionPopup::kInCorrectAnswer};

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void QuestionPopup::Start() {
    // Records the icon's resting place before a reading moves it; ShowIconVoice starts from it and
    // HideIconVoice returns to it.
    if (iconVoice) startPos = iconVoice->anchoredPosition();
    if (repeatQuestion) repeatQuestion->onClick().AddListener(this, [this] { OnShowFinish(); });
}

void QuestionPopup::Setup(const std::string& text, const std::optional<std::string>& speech,
                          const QuizToGoal::QuestionsGameData& current) {
    // The reading starts a second later, by which time the fields below hold the new question.
    AnimationPopup();
    if (questionText) questionText->text(text);
    question = text;
    tts = speech;
    data = current;
    Emoji(kQuestionTime);
}

void QuestionPopup::AnimationPopup() {
    if (qAnim) qAnim->SetBool("Show", true);
    // Running from one to one changes nothing visible, but it restores the size after
    // AnimationPopOut has shrunk the panel to zero.
    QuorTweenEctensions::TweenTranfrom(transform(), Quor::Ttype::Scale, EasingType::Linear, engine::Vector3::one(),
                                       engine::Vector3::one(), kShowSeconds, 0.0f, nullptr);
    StartCoroutine(QuizToGoal::Delayed(kShowSeconds, [this] { OnShowFinish(); }));
}

void QuestionPopup::OnShowFinish() {
    if (firstTime) {
        firstTime = false;
        SetShown(progressbarPanel.get(), true);
    }
    if (data.introduction_voice_uri.empty()) return ReadWithoutRecording();
    CheckQuestionSound(data, [this] { PlayQuestionSound(); });
}

void QuestionPopup::ReadWithoutRecording() {
    ShowIconVoice();
    if (!tts) return OnSpeakFinish();
    // A missing speech text means silence and has already returned above; an empty one means that
    // the shown question is read instead.
    const std::string& spoken = tts->empty() ? question : *tts;
    TtsManager::Instance()->Speak(spoken, engine::BindTo(this, [this] { OnSpeakFinish(); }));
}

void QuestionPopup::CheckQuestionSound(const QuizToGoal::QuestionsGameData& current, std::function<void()> callback) {
    // The callback is captured by value because the clip arrives after this method has returned.
    Quor::Loader::LoadAudioClipAsync(current.introduction_voice_uri, engine::AudioType::MPEG, kClipTries, kClipTimeOut,
                                     engine::BindTo(this, [this, callback](std::shared_ptr<engine::AudioClip> clip) {
                                         if (!clip) {
                                             // Without its recording the question is read as one without, so the cards are freed.
                                             engine::Debug::LogError("Missing AudioClip");
                                             return ReadWithoutRecording();
                                         }
                                         // Stored before the callback runs, since
                                         // PlayQuestionSound plays this member and takes its
                                         // length.
                                         questionSound = std::move(clip);
                                         callback();
                                     }));
}

void QuestionPopup::PlayQuestionSound() {
    ShowIconVoice();
    SoundManager::Current().PlaySound(questionSound, 1.0f, false, false);
    // The end of the recording is timed by the clip's length, as PlaySound is given no callback.
    StartCoroutine(QuizToGoal::Delayed(questionSound->length(), [this] { OnSpeakFinish(); }));
}

// Blocks the cards and hides the repeat button first, so that a second reading cannot be started
// over this one.
void QuestionPopup::ShowIconVoice() {
    ShowBlockAllCard();
    if (repeatQuestion) repeatQuestion->gameObject()->SetActive(false);
    if (!iconVoice) return;
    iconVoice->gameObject()->SetActive(true);
    iconVoice->anchoredPosition(startPos);
    targetPos = {startPos.x + kIconTravel, startPos.y};
    QuorTweenEctensions::TweenRectTrans(iconVoice.get(), Quor::Rtype::AnchoredPosition, EasingType::Linear, startPos,
                                        targetPos, kIconSeconds, 0.0f, nullptr);
}

void QuestionPopup::OnSpeakFinish() {
    HideBlockAllCard();
    HideIconVoice();
}

void QuestionPopup::HideIconVoice() {
    // Runs when the icon is back, or at once if there is no icon, so the repeat button returns in
    // both cases.
    auto done = engine::BindTo(this, [this] {
        if (iconVoice) iconVoice->gameObject()->SetActive(false);
        if (repeatQuestion) repeatQuestion->gameObject()->SetActive(true);
        HideBlockAllCard();
    });
    if (!iconVoice) return done();
    QuorTweenEctensions::TweenRectTrans(iconVoice.get(), Quor::Rtype::AnchoredPosition, EasingType::Linear,
                                        iconVoice->anchoredPosition(), startPos, kIconSeconds, 0.0f, done);
}

void QuestionPopup::AnimationPopOut() {
    QuorTweenEctensions::TweenTranfrom(transform(), Quor::Ttype::Scale, EasingType::Linear, engine::Vector3::one(),
                                       engine::Vector3::zero(), kPopOutSeconds, 0.0f, nullptr);
    StartCoroutine(QuizToGoal::Delayed(kPopOutSeconds, [this] { OnScaleFinish(); }));
}

void QuestionPopup::OnScaleFinish() {
    if (qAnim) qAnim->SetBool("Show", false);
    // The next question waits for the shrinking to end, so its text does not appear on a closing
    // panel.
    if (manager) manager->SetNextQuestion();
}

void QuestionPopup::Emoji(const std::string& status) {
    if (!manager || !manager->emojiDisplay) return;
    for (std::size_t i = 0; i < kFaces.size(); ++i) {
        if (status != kFaces[i] || i >= manager->emojiDrLorra.size()) continue;
        manager->emojiDisplay->sprite(manager->emojiDrLorra[i]);
        // The wrong-answer face gives way to the question face after a second. That second call
        // does not match this test, so it schedules nothing more.
        if (status == kInCorrectAnswer)
            StartCoroutine(QuizToGoal::Delayed(kFaceBack, [this] { Emoji(kQuestionTime); }));
    }
}

void QuestionPopup::ShowBlockAllCard() { SetShown(blockAllCard.get(), true); }

void QuestionPopup::HideBlockAllCard() { SetShown(blockAllCard.get(), false); }
