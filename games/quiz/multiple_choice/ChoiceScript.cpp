/*
 * Colours a tapped choice button and the bar segment of the round, and after a wrong tap marks the
 * right option. Correct marks this button at once. Wrong colours it, then waits and hands over to
 * RevealRight, which looks through the panel's options for the one named after the right index.
 * RevealRight also moves the quiz on, through the manager's ClearAnswerAndChoice, whereas Correct
 * leaves that to others.
 */
#include "games/quiz/multiple_choice/ChoiceScript.h"
#include "games/quiz/multiple_choice/Progress.h"
#include "games/quiz/multiple_choice/QuizGameManager.h"
#include "games/quiz/multiple_choice/QuizGameUI.h"
#include "games/quiz/multiple_choice/QuizLayouts.h"

#include "learning/WaitExtention.h"
#include "learning/characters/ChineseGreeting.h"

#include "speech/tts/TtsReuse.h"

#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quiz {
namespace {

constexpr float kMarkGrow = 0.1f;
constexpr float kRevealDelay = 1.0f;

// The panel carries a different layout component for each of the three choice types. Stt has none,
// so it gives null like a missing panel does, and RevealRight stops there.
QuizLayout* LayoutOf(engine::GameObject* panel, QuestionType type) {
    if (!panel) return nullptr;
    switch (type) {
    case QuestionType::TextImage: return panel->GetComponent<SetDataTypeC>();
    case QuestionType::ImageImage: return panel->GetComponent<SetDataTypeB>();
    case QuestionType::ImageText: return panel->GetComponent<SetDataTypeA>();
    default: return nullptr;
    }
}

} // namespace

engine::Button* ChoiceScript::btn() {
    // The lookup is repeated on later calls while it has found nothing, so callers still test the
    // result.
    if (!btn_) btn_ = gameObject()->GetComponent<engine::Button>();
    return btn_.get();
}

std::string ChoiceScript::DisplayedText() const {
    const engine::Text* text = gameObject()->GetComponentInChildren<engine::Text>();
    return text ? text->text() : std::string();
}

void ChoiceScript::ChangeCorrectColor(engine::Image* img) const {
    if (img) img->color(correct_color);
}

void ChoiceScript::MarkRight() {
    if (engine::Button* button = btn()) ChangeCorrectColor(button->image());
    if (!correct) return;
    // The mark is switched on before it grows from nothing to full size in 0.1 seconds.
    correct->SetActive(true);
    QuorTweenEctensions::TweenTranfrom(correct->transform(), Quor::Ttype::Scale, EasingType::Linear, {0.0f, 0.0f, 0.0f},
                                       {1.0f, 1.0f, 1.0f}, kMarkGrow, 0.0f, nullptr);
}

void ChoiceScript::Correct() {
    MarkRight();
    // A round without a segment yields null here, which ChangeCorrectColor ignores.
    if (progress && quizGameUI) ChangeCorrectColor(progress->Segment(quizGameUI->GetRound()));
}

void ChoiceScript::Wrong(engine::GameObject* panel, const std::string& answer_index) {
    if (engine::Button* button = btn(); button && button->image()) button->image()->color(wrong_color);
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->Play(kWrongState);
    if (progress && quizGameUI) {
        if (engine::Image* segment = progress->Segment(quizGameUI->GetRound())) segment->color(wrong_color);
    }
    engine::Ref<engine::GameObject> shown(panel);
    // answer_index is captured by value because the caller's string may be gone when the delay
    // ends.
    WaitExtention::Wait(this, kRevealDelay, [this, shown, answer_index] { RevealRight(shown.get(), answer_index); });
}

void ChoiceScript::RevealRight(engine::GameObject* panel, const std::string& answer_index) {
    if (!quizGameManager) return;
    const auto type = static_cast<QuestionType>(quizGameManager->GetCurrentType());
    QuizLayout* layout = LayoutOf(panel, type);
    if (!layout) return;
    for (const engine::Ref<ChoiceScript>& option : layout->choice_option) {
        if (!option || option->gameObject()->name() != answer_index) continue;
        // MarkRight is used instead of Correct, so the bar segment keeps the wrong colour that
        // Wrong gave it.
        option->MarkRight();
        if (quizGameUI) quizGameUI->CorrectAnswer();
        // Only ImageText options carry a text to read out; with picture choices the round is
        // closed without speech.
        if (type != QuestionType::ImageText) {
            quizGameManager->ClearAnswerAndChoice();
            continue;
        }
        const std::string text = option->DisplayedText();
        const std::string sentence =
            ChineseGreeting::Applies() ? kNiceTryChinese + text : std::string(kNiceTry) + " " + text;
        // The round is closed from the speech callback here, not directly as for picture choices.
        TtsReuse::Instance()->Speak(sentence, engine::BindTo(quizGameManager.get(), [manager = quizGameManager] {
                                        manager->ClearAnswerAndChoice();
                                    }));
    }
}

} // namespace Quiz
