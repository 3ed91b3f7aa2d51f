/*
 * Deals a question's answers to the cards, keeps the judging state of that question and applies
 * one action to a group of cards. SetUp fills the cards, clears the state and starts the pop-up;
 * afterwards the cards call back in, and the group methods go through Each, choosing cards by
 * their flags or match key. Delayed steps run as coroutines on this object.
 */
#include "games/quiz/quiz_to_goal/AnswerHandle.h"
#include "games/quiz/quiz_to_goal/AnswerCard.h"
#include "games/quiz/quiz_to_goal/Delayed.h"
#include "games/quiz/quiz_to_goal/QuestionPopup.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <string>

namespace {

constexpr float kPopupAfter = 0.5f;
// The pair mode's reveal: each pair is shown, then popped out two seconds later.
constexpr float kPairShown = 2.0f;

void PlayRight() { SoundManager::Current().PlaySound(std::string("Correct")); }

} // namespace

void AnswerHandle::SetUp(const std::vector<Answers>& answers, const QuizToGoal::QuestionsGameData& current) {
    question = current;
    // Five answers for four cards give 4: the extra answer gets no card. Each stops at this count,
    // so the group actions do not touch spare cards.
    answerCount = static_cast<std::int32_t>(std::min(answers.size(), answerCards.size()));
    for (std::size_t i = 0; i < answerCards.size(); ++i) {
        AnswerCard* card = answerCards[i].get();
        if (!card) continue;
        const bool used = static_cast<std::int32_t>(i) < answerCount;
        card->gameObject()->SetActive(used);
        if (used) card->SetAnswer(answers[i]);
    }
    stackAnswers.clear();
    matchCount = 0;
    selectCount = 0;
    StartCoroutine(AnimationAnswer());
}

engine::IEnumerator AnswerHandle::AnimationAnswer() {
    if (questionPopup) questionPopup->ShowBlockAllCard();
    co_await engine::WaitForSeconds(kPopupAfter);
    Each([](const AnswerCard&) { return true; }, [](AnswerCard& card) { card.Popup(); });
}

// The tapping card sets isClick just before it asks, and the flag is cleared once the tap is
// judged, so the scan finds the tap in progress.
std::int32_t AnswerHandle::AnswerIndex() {
    for (std::int32_t i = static_cast<std::int32_t>(answerCards.size()) - 1; i >= 0; --i)
        if (answerCards[static_cast<std::size_t>(i)] && answerCards[static_cast<std::size_t>(i)]->isClick)
            return index = i;
    return index;
}

void AnswerHandle::Each(const std::function<bool(const AnswerCard&)>& pick,
                        const std::function<void(AnswerCard&)>& act) {
    // A negative count becomes 0 and a count above the number of cards is cut to it, so i stays in
    // range.
    const auto used = std::min(static_cast<std::size_t>(std::max(answerCount, 0)), answerCards.size());
    for (std::size_t i = 0; i < used; ++i)
        if (AnswerCard* card = answerCards[i].get(); card && pick(*card)) act(*card);
}

void AnswerHandle::SelectCorrectAnswer() {
    Each([](const AnswerCard& card) { return card.selected; }, [](AnswerCard& card) { card.AnimationCorrectCard(); });
}

void AnswerHandle::SelectWrongAnswer() {
    Each([](const AnswerCard& card) { return card.isClick; }, [](AnswerCard& card) { card.AnimationInCorrectCard(); });
}

void AnswerHandle::ClickReset() {
    Each([](const AnswerCard& card) { return card.clicked; },
         [](AnswerCard& card) {
             card.isClick = false;
             card.clicked = false;
         });
}

void AnswerHandle::ResetCard() {
    Each([](const AnswerCard& card) { return card.selected; },
         [](AnswerCard& card) {
             card.ResetPos();
             card.selected = false;
         });
}

void AnswerHandle::SelectPopout() {
    Each([](const AnswerCard& card) { return card.selected; },
         [](AnswerCard& card) {
             card.Popout();
             // Deselected at once, so a pair that has left is not shrunk again when the second
             // pair is popped out.
             card.selected = false;
         });
}

void AnswerHandle::HideAll() {
    Each([](const AnswerCard& card) { return !card.clicked; }, [](AnswerCard& card) { card.Popout(); });
    if (questionPopup && questionPopup->repeatQuestion) questionPopup->repeatQuestion->gameObject()->SetActive(false);
}

void AnswerHandle::ResetButtonStatus() {
    Each([](const AnswerCard&) { return true; },
         [](AnswerCard& card) {
             card.isClick = false;
             card.clicked = false;
             card.selected = false;
             // ShowCorrectAnswer picks by isCorrect, so it must run before this reset; SetAnswer
             // sets the flag again for the next question.
             card.isCorrect = false;
         });
}

void AnswerHandle::ShowCorrectAnswer() {
    Each([](const AnswerCard& card) { return card.isCorrect; },
         [](AnswerCard& card) {
             card.StageSelect();
             card.AnimationCorrectCard();
         });
    PlayRight();
}

// Cards are picked by key alone, so a pair that was already found and popped out is flipped back
// to full size and shown too.
void AnswerHandle::ShowPair(std::int32_t key) {
    Each([key](const AnswerCard& card) { return card.matchKey == key; },
         [](AnswerCard& card) {
             card.StageSelect();
             card.AnimationCorrectCard();
         });
    Schedule(kPairShown, [this, key] {
        Each([key](const AnswerCard& card) { return card.matchKey == key; }, [](AnswerCard& card) { card.Popout(); });
    });
}

void AnswerHandle::ShowCorrectAnswerMatching() {
    ShowPair(1);
    PlayRight();
    PlayRight();
    // Pair 1 shows at 0 s and starts to leave at 2 s, pair 2 shows at 4 s and starts to leave at 6
    // s. Only the keys 1 and 2 are revealed.
    Schedule(2.0f * kPairShown, [this] { ShowPair(2); });
}

void AnswerHandle::ResetPositionAllCard() {
    Each([](const AnswerCard&) { return true; }, [](AnswerCard& card) { card.ResetPos(); });
}

void AnswerHandle::Schedule(float seconds, std::function<void()> action) {
    StartCoroutine(QuizToGoal::Delayed(seconds, std::move(action)));
}
