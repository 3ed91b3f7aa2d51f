/*
 * Judges a tapped answer card and plays the outcome as tweens and delayed steps. A tap goes from
 * OnClick to ReceiveAnswer, where CheckAnswer compares it with the row's question and Feedback
 * picks the timeline for a wait, a right or a wrong result. The judging state (stackAnswers,
 * matchCount, selectCount) sits in the AnswerHandle, so a question that needs several taps is
 * judged across cards. The flags isClick, clicked and selected tell the row which cards its group
 * actions touch, so calls that read a flag must come before those that clear it.
 */
#include "games/quiz/quiz_to_goal/AnswerCard.h"
#include "games/quiz/quiz_to_goal/AnswerHandle.h"
#include "games/quiz/quiz_to_goal/QTGGameManager.h"
#include "games/quiz/quiz_to_goal/QTGPlayerManager.h"
#include "games/quiz/quiz_to_goal/QuestionPopup.h"
#include "games/quiz/quiz_to_goal/TextPopUp.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

using QuizToGoal::QuestionStatus;

constexpr float kLift = 100.0f;
constexpr float kLiftSeconds = 0.2f;
constexpr float kBackSeconds = 0.3f;
constexpr float kBackAfter = 0.5f;
constexpr float kFlipSeconds = 0.5f;
constexpr float kCaptionAt = 0.4f;
constexpr float kPopOutAfter = 0.5f;
constexpr float kPopOutSeconds = 0.75f;
constexpr float kPopupHides = 0.9f;
constexpr float kRightMarkAt = 0.7f;
constexpr float kWrongMarkAt = 0.35f;
constexpr float kReverseAfter = 2.0f;
constexpr float kReverseMarkHides = 2.3f;
constexpr float kPlayerIdle = 2.0f;
constexpr float kQuestionEnds = 1.0f;
constexpr float kRightEnds = 2.0f;
constexpr float kShowRight = 2.0f;
constexpr float kWrongEnds = 3.0f;
constexpr float kWrongOver = 4.0f;
constexpr float kPairBlockLifted = 3.0f;
constexpr float kPairRevealOver = 10.0f;
// Mirrored in x. A linear scale from here to 1 passes zero width halfway, so the card seems to
// turn over: 0.25 s into a 0.5 s flip its x is 0.
constexpr engine::Vector3 kFlipped{-1.0f, 1.0f, 1.0f};

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

} // namespace

void AnswerCard::Awake() {
    if (!answerHandle) answerHandle = GetComponentInParent<AnswerHandle>(true);
}

void AnswerCard::Start() {
    if (card) startPos = card->anchoredPosition();
    targetPos = {startPos.x, startPos.y + kLift};
    if (btn) btn->onClick().AddListener(this, [this] { OnClick(); });
}

void AnswerCard::SetAnswer(const Answers& given) {
    answer = given;
    isCorrect = given.is_correct;
    matchKey = given.match_key;
    // The old picture goes first, so a reused card does not show the last question's image while
    // the new one loads, or when the answer has none.
    if (img) img->sprite(nullptr);
    if (given.img_uri.empty()) return;
    DownloadFuntion::Instance()->LoadSprite(given.img_uri,
                                            engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> picture) {
                                                if (img && picture) img->sprite(std::move(picture));
                                            }));
}

void AnswerCard::OnClick() {
    // isClick marks the tap being judged and must be set before AnswerIndex, which searches for
    // it; clicked stays set until the row resets it, so that HideAll can tell tapped cards from
    // untapped ones.
    isClick = true;
    clicked = true;
    if (sfxClick) SoundManager::Current().PlaySound(sfxClick);
    if (answerHandle) ReceiveAnswer(answerHandle->AnswerIndex());
}

std::int32_t AnswerCard::CountAanswerCorrect(const QuizToGoal::QuestionsGameData& current) {
    return static_cast<std::int32_t>(std::count_if(current.answers.begin(), current.answers.end(),
                                                   [](const Answers& each) { return each.is_correct; }));
}

bool AnswerCard::IsError(AnswerType answerType) const {
    const auto& stack = answerHandle->stackAnswers;
    if (stack.empty()) return false;
    // The order starts at 1: the second card tapped must carry order 2, so a card of order 3 there
    // makes 2 != 3 and is an error.
    if (answerType == AnswerType::order) return static_cast<std::int32_t>(stack.size()) != stack.back().order;
    if (answerType == AnswerType::match && stack.size() % 2 == 0)
        return stack[stack.size() - 1].match_key != stack[stack.size() - 2].match_key;
    return false;
}

QuestionStatus AnswerCard::CheckAnswer(const QuizToGoal::QuestionsGameData& current, std::int32_t iAns) {
    if (iAns < 0 || iAns >= static_cast<std::int32_t>(current.answers.size())) {
        engine::Debug::LogWarning("Array Out Of Range");
        return QuestionStatus::Wait;
    }
    AnswerHandle& row = *answerHandle;
    const Answers& item = current.answers[static_cast<std::size_t>(iAns)];
    // This mode ignores is_correct and works in pairs: the first tap stores its key, the second
    // must repeat it, and two pairs end the question. Keys 1, 1, 2, 2 give Wait, Wait, Wait, True;
    // keys 1, 2 give False at the second tap.
    if (current.answer_type == AnswerType::three) {
        if (row.stackAnswers.empty()) {
            row.matchKeyTemp = item.match_key;
            row.stackAnswers.push_back(item);
            selected = true;
            ++row.selectCount;
            return QuestionStatus::Wait;
        }
        if (item.match_key == row.matchKeyTemp) {
            row.stackAnswers.clear();
            ++row.matchCount;
            ++row.selectCount;
            selected = true;
            if (row.matchCount < 2) return QuestionStatus::Wait;
            row.matchCount = 0;
            return QuestionStatus::True;
        }
        row.selectCount = 0;
        row.stackAnswers.clear();
        return QuestionStatus::False;
    }
    countCorrect = CountAanswerCorrect(current);
    if (!item.is_correct) {
        row.stackAnswers.clear();
        return QuestionStatus::False;
    }
    row.stackAnswers.push_back(item);
    selected = true;
    if (IsError(current.answer_type)) {
        row.stackAnswers.clear();
        return QuestionStatus::False;
    }
    if (static_cast<std::int32_t>(row.stackAnswers.size()) < countCorrect) return QuestionStatus::Wait;
    row.stackAnswers.clear();
    return QuestionStatus::True;
}

void AnswerCard::ReceiveAnswer(std::int32_t iAns) {
    const QuizToGoal::QuestionsGameData& current = answerHandle->question;
    const QuestionStatus result = CheckAnswer(current, iAns);
    engine::Debug::Log("//// Type[" + engine::EnumName(current.answer_type) + "]/state+[" + engine::EnumName(result) +
                       "]");
    Feedback(result);
    // Cleared only after Feedback, because WrongPair finds the card to mark by isClick; left set,
    // it would make AnswerIndex return this card for a later tap on a lower one.
    isClick = false;
    if (manager) manager->MoveRival2();
}

void AnswerCard::Feedback(QuestionStatus result) {
    AnswerHandle& row = *answerHandle;
    if (result == QuestionStatus::True) return Right();
    if (result == QuestionStatus::False) return row.question.answer_type == AnswerType::three ? WrongPair() : Wrong();
    // selectCount grows only in the pair mode, so here 2 means a pair just completed with another
    // still to find; the other modes stay at 0 and just lift the card.
    if (row.selectCount != 2) {
        if (questionPopup) questionPopup->Emoji(QuestionPopup::kSelectAnswer);
        return StageSelect();
    }
    // A pair just found: it shows as right and leaves the row.
    ShowPanelBlock();
    StageSelect();
    row.SelectCorrectAnswer();
    row.selectCount = 0;
    Later(kCaptionAt, [this] { text_popup->Correct(); });
    Later(kQuestionEnds, [&row] { row.SelectPopout(); });
    Later(kPairBlockLifted, [this] { questionPopup->HideBlockAllCard(); });
}

void AnswerCard::Right() {
    AnswerHandle& row = *answerHandle;
    ShowPanelBlock();
    StageSelect();
    row.SelectCorrectAnswer();
    if (row.selectCount == 2) row.selectCount = 0;
    Later(kCaptionAt, [this] { text_popup->Correct(); });
    if (qTGPlayerManager) {
        if (manager && manager->RacingTheme()) {
            qTGPlayerManager->VictoryRacing();
            Later(kPlayerIdle, [this] { qTGPlayerManager->Idle(); });
        } else qTGPlayerManager->Action();
    }
    ++row.correctAnswer;
    // SelectPopout takes the selected cards and HideAll those not tapped, so the two together
    // clear the row without shrinking a card twice; the flags may be reset only after both have
    // read them.
    Later(kQuestionEnds, [&row] {
        row.SelectPopout();
        row.HideAll();
        row.ResetButtonStatus();
    });
    Later(kRightEnds, [this] { manager->CorrectAnswer(); });
}

void AnswerCard::WrongPair() {
    AnswerHandle& row = *answerHandle;
    ShowPanelBlock();
    row.SelectWrongAnswer();
    row.ClickReset();
    row.ResetCard();
    ReversCard();
    Later(kCaptionAt, [this] { text_popup->TryAgain(); });
    if (manager) manager->MoveRival1();
    Later(kShowRight, [&row] { row.ShowCorrectAnswerMatching(); });
    // The reveal starts at 2 s, shows the second pair at 6 s and pops it out from 8 s; that shrink
    // ends at 9.25 s, so the row is reset at 10 s, after the last card has gone.
    Later(kPairRevealOver, [this, &row] {
        row.ResetButtonStatus();
        manager->InCorrectAnswer();
    });
}

void AnswerCard::Wrong() {
    AnswerHandle& row = *answerHandle;
    ShowPanelBlock();
    AnimationInCorrectCard();
    Later(kCaptionAt, [this] { text_popup->TryAgain(); });
    if (manager) manager->MoveRival1();
    // With several right answers, earlier taps may have lifted cards, so these go back and the
    // tapped card turns over again; with a single right answer the wrong card just pops out.
    if (countCorrect >= 2) {
        row.ClickReset();
        row.ResetCard();
        ReversCard();
    } else Later(kQuestionEnds, [this] { Popout(); });
    Later(kShowRight, [&row] { row.ShowCorrectAnswer(); });
    // After ClickReset no card counts as tapped, so HideAll pops out the whole row; in the
    // single-answer case the wrong card keeps clicked and is not shrunk again.
    Later(kWrongEnds, [&row] {
        row.HideAll();
        row.ResetButtonStatus();
    });
    Later(kWrongOver, [this] { manager->InCorrectAnswer(); });
}

void AnswerCard::CardStatus(const std::string& status) {
    if (status == "CorrectCard") SetShown(correct_card, true);
    else if (status == "InCorrectCard") SetShown(Incorrect_card, true);
}

// Each call starts its own wait, so the seconds count from this call and not from the previous
// step. answerHandle must be set.
void AnswerCard::Later(float seconds, std::function<void()> action) {
    // The row runs the timeline: it lives while the card's picture and flags change under it.
    answerHandle->Schedule(seconds, engine::BindTo(this, std::move(action)));
}

void AnswerCard::Scale(engine::Vector3 from, engine::Vector3 to, float seconds, float delay) {
    QuorTweenEctensions::CoroutineTween(
        this, EasingType::Linear, 0.0f, 1.0f, seconds, delay, false,
        [this, from, to](float t) { transform()->localScale(engine::Vector3::Lerp(from, to, t)); }, nullptr);
}

void AnswerCard::Move(engine::RectTransform* rect, engine::Vector2 from, engine::Vector2 to, float seconds, float delay,
                      std::function<void()> done) {
    if (!rect) return;
    engine::Ref<engine::RectTransform> moved(rect);
    QuorTweenEctensions::CoroutineTween(
        this, EasingType::Linear, 0.0f, 1.0f, seconds, delay, false,
        [moved, from, to](float t) {
            if (moved) moved->anchoredPosition(engine::Vector2::Lerp(from, to, t));
        },
        std::move(done));
}

void AnswerCard::StageSelect() {
    if (panel_block) panel_block->gameObject()->SetActive(true);
    Move(card.get(), startPos, targetPos, kLiftSeconds, 0.0f);
    Move(panel_block.get(), startPos, targetPos, kLiftSeconds, 0.0f);
}

// The blocker goes back at once, arriving at 0.3 s, and is switched off only then; the card waits
// 0.5 s and is back at 0.8 s.
void AnswerCard::ResetPos() {
    if (card) Move(card.get(), card->anchoredPosition(), startPos, kBackSeconds, kBackAfter);
    if (panel_block)
        Move(panel_block.get(), panel_block->anchoredPosition(), startPos, kBackSeconds, 0.0f, [this] {
            if (panel_block) panel_block->gameObject()->SetActive(false);
        });
}

void AnswerCard::Popup() {
    SetShown(star_card, true);
    SetShown(correct_card, false);
    SetShown(Incorrect_card, false);
    transform()->localScale(engine::Vector3::zero());
    Scale(engine::Vector3::zero(), kFlipped, kFlipSeconds, 0.0f);
    // Delayed by the length of the first tween, so the card grows mirrored until 0.5 s and turns
    // to the front by 1 s; the star and the blocker go at 0.9 s, when its x is already 0.6.
    Scale(kFlipped, engine::Vector3::one(), kFlipSeconds, kFlipSeconds);
    Later(kPopupHides, [this] {
        SetShown(star_card, false);
        if (panel_block) panel_block->gameObject()->SetActive(false);
    });
}

void AnswerCard::Popout() {
    if (panel_block) panel_block->gameObject()->SetActive(true);
    Scale(engine::Vector3::one(), engine::Vector3::zero(), kPopOutSeconds, kPopOutAfter);
}

void AnswerCard::AnimationCorrectCard() {
    if (questionPopup) questionPopup->Emoji(QuestionPopup::kSelectAnswer);
    Scale(kFlipped, engine::Vector3::one(), kFlipSeconds, kFlipSeconds);
    Later(kRightMarkAt, [this] {
        CardStatus("CorrectCard");
        if (questionPopup) questionPopup->Emoji(QuestionPopup::kCorrectAnswer);
    });
}

void AnswerCard::AnimationInCorrectCard() {
    Scale(kFlipped, engine::Vector3::one(), kFlipSeconds, 0.0f);
    Later(kWrongMarkAt, [this] {
        CardStatus("InCorrectCard");
        if (questionPopup) questionPopup->Emoji(QuestionPopup::kInCorrectAnswer);
    });
}

void AnswerCard::ReversCard() {
    Scale(kFlipped, engine::Vector3::one(), kFlipSeconds, kReverseAfter);
    // The turn back starts at 2 s and passes zero width at 2.25 s, so the wrong mark vanishes
    // while the card is still narrow.
    Later(kReverseMarkHides, [this] { SetShown(Incorrect_card, false); });
}

void AnswerCard::ShowPanelBlock() {
    if (questionPopup) questionPopup->ShowBlockAllCard();
}
