// The question board half of the race's controller: the question's bubble and
// voice, the cards and their taps and drags, and the board's answer to each status.
#include "games/quiz/word_walk/AudioPlayer.h"
#include "games/quiz/word_walk/CardController.h"
#include "games/quiz/word_walk/MovementController.h"
#include "games/quiz/word_walk/Player.h"
#include "games/quiz/word_walk/WordWalkManager.h"

#include "learning/video/SoundSubtitleManager.h"
#include "learning/video/SubTitleManager.h"
#include "speech/tts/TtsManager.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorEasing.h"

#include "engine/app/Input.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/text/EnumNames.h"

#include <algorithm>
#include <cmath>

namespace WordWalk {
namespace {

constexpr const char* kCardTag = "Card";
// The bubble slides in from the right, stays, then fades.
constexpr float kBubbleFrom = 350.0f;
constexpr float kBubbleTo = 70.0f;
constexpr float kBubbleSlide = 0.75f;
constexpr float kBubbleStay = 3.0f;
constexpr float kBubbleFade = 1.0f;
constexpr float kSubmitDelay = 0.1f;
constexpr float kWinDelay = 2.0f;
constexpr float kVoiceFade = 0.2f;
constexpr float kSignPop = 0.25f;
constexpr float kSignStay = 0.5f;

void SetBubbleAlpha(engine::Image* bubble, engine::Image* picture, engine::Text* text, float alpha) {
    if (bubble) bubble->color({1.0f, 1.0f, 1.0f, alpha});
    if (picture) picture->color({1.0f, 1.0f, 1.0f, alpha});
    if (text) text->color({0.0f, 0.0f, 0.0f, alpha});
}

} // namespace

// Gathers the live cards in child order on each call instead of caching them, so callers must not
// keep the raw pointers across a wait. A child without a CardController, or one that is no longer
// alive, is left out.
std::vector<CardController*> MovementController::Cards() const {
    std::vector<CardController*> cards;
    if (!parentCards) return cards;
    for (int i = 0; i < parentCards->childCount(); ++i)
        if (auto* card = parentCards->GetChild(i)->GetComponent<CardController>();
            card && card->gameObject()->IsAlive())
            cards.push_back(card);
    return cards;
}

// Matches the Index given in CloneCard, not the place on the board: swaps exchange positions and
// leave Index alone. Returns null when no live card has that number.
CardController* MovementController::Card(std::int32_t index) const {
    for (CardController* card : Cards())
        if (card->Index == index) return card;
    return nullptr;
}

void MovementController::SetQuestion(const QuestionsData& question) {
    if (QuestionImage) {
        QuestionImage->gameObject()->SetActive(question.ShowsImage());
        // Cleared before the download starts, so the last question's picture does not stay up
        // while the new one loads or if it never arrives.
        QuestionImage->sprite(nullptr);
        if (question.ShowsImage() && !question.img_uri.empty())
            if (auto* download = DownloadFuntion::Instance())
                download->LoadSprite(question.img_uri, engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> s) {
                                         if (QuestionImage) QuestionImage->sprite(std::move(s));
                                     }));
    }
    // A question that does not show text gets an empty string, which wipes the previous question's
    // wording.
    if (QuestionText) QuestionText->text(question.ShowsText() ? question.question : std::string());
    PlayMusic(question);
}

// Adds cards without removing earlier ones, so DestroyCards has to come first when a board is
// replaced. The block is lifted even when the parent or prefab is missing.
void MovementController::CloneCard(const std::vector<QuestionsData::Answers>& answers) {
    isBlocking = false;
    if (!parentCards || !CardPrefab) return;
    // Spacing is one unit of card plus CardSpace. With CardSpace 0.2 and three answers, the cards
    // stand at x 0, 1.2 and 2.4.
    const float step = 1.0f + CardSpace;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        engine::GameObject* made = engine::Object::Instantiate(CardPrefab, parentCards.get(), false);
        made->name("Card" + std::to_string(i));
        made->transform()->localPosition({step * static_cast<float>(i), 0.0f, 0.0f});
        auto* card = made->GetComponent<CardController>();
        if (!card) continue;
        card->Index = static_cast<std::int32_t>(i);
        // OriginPos is the home that ReleaseCard returns the card to. It is stored, with Index and
        // mc, before SetUp runs, so SetUp already finds them filled.
        card->OriginPos = made->transform()->localPosition();
        card->mc = this;
        card->SetUp(answers[i]);
    }
    const engine::Vector3 at = parentCards->localPosition();
    // Shifts the row left by a quarter unit for each card after the first: one answer gives 0,
    // three give -0.5, four give -0.75. The x is set outright, not added to, so repeated calls do
    // not drift.
    parentCards->localPosition({(1.0f - static_cast<float>(answers.size())) * 0.25f, at.y, at.z});
}

void MovementController::DestroyCards() {
    for (CardController* card : Cards()) engine::Object::Destroy(card->gameObject());
}

// Showing the cards also opens the question, with the guide, the spoken hint and perhaps the
// monster's greeting; hiding them does nothing more than switch the parent off.
void MovementController::SetActivateCards(bool active) {
    if (parentCards) parentCards->gameObject()->SetActive(active);
    if (!active) return;
    ShowGuide(answerType);
    DoHint();
    // Each monsterIndex is remembered once its greeting has played, so "First" sounds only the
    // first time that monster's cards are shown.
    if (std::find(firstEncounter.begin(), firstEncounter.end(), monsterIndex) != firstEncounter.end()) return;
    firstEncounter.push_back(monsterIndex);
    MonsterPlaySoundEffect("First");
}

void MovementController::ShowGuide(AnswerType type) {
    if (!guide) return;
    guide->gameObject()->SetActive(true);
    // The trigger is the enum's registered name, so the names of AnswerType and the guide
    // animator's triggers must be changed together.
    guide->SetTrigger(engine::EnumName(type));
}

void MovementController::HideGuide() {
    if (guide) guide->gameObject()->SetActive(false);
}

void MovementController::OnClickReplayQuestionButton() {
    ShowGuide(answerType);
    DoHint();
}

// Locks the replay button and the monster while the question is presented; BubbleMotion unlocks
// both at its end, about 5 s later (1 s in, 3 s stay, 1 s out). The end flag is cleared first,
// because BubbleMotion reads it to decide whether to unlock.
void MovementController::DoHint() {
    ShowReplay(false);
    SetMonsterInteractable(false);
    isCurrentQuestionEnd = false;
    if (currectQuestions) Speak(*currectQuestions);
    StartCoroutine(BubbleMotion());
}

// Prefers the recorded voice and falls back to speech synthesis when the recording, its audio or
// the SoundManager is missing. Each path that lowers the music also arranges for it to come back.
void MovementController::Speak(const QuestionsData& question) {
    std::optional<SoundSubtitleData> voice;
    if (auto* subtitles = SoundSubtitleManager::Instance())
        voice = subtitles->GetSubtitleData(question.introduction_voice_uri);
    auto* sound = SoundManager::Instance();
    if (voice && voice->audio && sound) {
        auto* line = engine::Object::FindObjectOfType<SubTitleManager>();
        if (line && !voice->subtitle.empty()) line->StartSubTitle(voice->subtitle, nullptr, -1.0f);
        if (sound->GameMusicVolum() != musicVolumeQuestion) FadeVolume(musicVolumeQuestion, kVoiceFade);
        sound->PlaySound(voice->audio, false);
        // The clip's own length times the return of the music, as PlaySound is given no completion
        // callback here.
        StartCoroutine(RestoreMusicAfter(voice->audio->length(), line));
        return;
    }
    auto* tts = TtsManager::Instance();
    if (!tts) return;
    // Without a tts_message the question text itself is read, and the music volume is left as it
    // is.
    if (question.tts_message.empty()) return tts->Speak(question.question);
    if (sound) sound->LowMusicVolume();
    tts->Speak(question.tts_message, question.voice_name, engine::BindTo(this, [] {
                   if (auto* music = SoundManager::Instance()) music->NormalMusicVolume();
               }));
}

// Holds the subtitle line as a Ref because it can be destroyed during the wait, or may not have
// been found at all; the music is restored either way.
engine::IEnumerator MovementController::RestoreMusicAfter(float seconds, engine::Ref<SubTitleManager> line) {
    co_await engine::WaitForSeconds(seconds);
    FadeVolume(musicVolumeNormal, kVoiceFade);
    if (line) line->EndSub();
}

// Slides and fades the bubble in together, holds it, fades it out and then hands control back. At
// 0.75 s the slide has reached x 70 while alpha is 0.75; the fade goes on to 1 s.
engine::IEnumerator MovementController::BubbleMotion() {
    auto* bubbleImage = Bubble ? Bubble->GetComponent<engine::Image>() : nullptr;
    for (float passed = 0.0f;; passed += engine::Time::deltaTime()) {
        const float t = std::min(passed / kBubbleFade, 1.0f);
        SetBubbleAlpha(bubbleImage, QuestionImage.get(), QuestionText.get(), t);
        if (Bubble) {
            const float slide = Quor::QuorEasing::Quartic::Out(std::min(passed / kBubbleSlide, 1.0f));
            const engine::Vector2 at = Bubble->anchoredPosition();
            Bubble->anchoredPosition({kBubbleFrom + (kBubbleTo - kBubbleFrom) * slide, at.y});
        }
        // Tested after drawing, so the last frame lands exactly on full alpha and the final
        // position. Both times are checked, so either constant can become the longer one.
        if (t >= 1.0f && passed >= kBubbleSlide) break;
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds(kBubbleStay);
    for (float passed = 0.0f; passed < kBubbleFade; passed += engine::Time::deltaTime()) {
        SetBubbleAlpha(bubbleImage, QuestionImage.get(), QuestionText.get(), 1.0f - passed / kBubbleFade);
        co_await engine::NextFrame{};
    }
    // The loop above ends before drawing its last step, so a faint remainder would stay visible
    // without this.
    SetBubbleAlpha(bubbleImage, QuestionImage.get(), QuestionText.get(), 0.0f);
    // A correct answer given while the bubble was still up has already locked the monster and
    // hidden the replay button; unlocking here would undo that.
    if (isCurrentQuestionEnd) co_return;
    SetMonsterInteractable(true);
    ShowReplay(true);
}

// Stops the running fade first, or two coroutines would write the music volume in the same frames.
// A duration of zero or less becomes 1 s, which keeps Fade from dividing by zero.
void MovementController::FadeVolume(float volume, float duration) {
    if (volumeCoroutine) StopCoroutine(volumeCoroutine);
    volumeCoroutine = StartCoroutine(Fade(volume, duration > 0.0f ? duration : 1.0f));
}

engine::IEnumerator MovementController::Fade(float volume, float duration) {
    auto* sound = SoundManager::Instance();
    if (!sound) co_return;
    // Starts from the volume of the moment, so a fade that replaces another one continues without
    // a jump. From 1.0 to 0.2, the halfway value is 0.6.
    const float start = sound->GameMusicVolum();
    for (float passed = 0.0f;; passed += engine::Time::deltaTime()) {
        const float t = std::min(passed / duration, 1.0f);
        sound->GameMusicVolum(start + t * (volume - start));
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
}

// Takes one card at a time: a press is ignored before the game starts, while another card is held
// or while the board is blocked.
void MovementController::PressCard(CardController& card) {
    if (!manager || !manager->IsGameStart || OnMouseDown || isBlocking) return;
    // With its collider off, the held card does not catch the ray in SetRayCastHitToSwap, which
    // can then find the card beneath it. ReleaseCard turns it on again.
    if (auto* collider = card.GetComponent<engine::Collider>()) collider->enabled(false);
    // Equal source and destination mean no swap, so a release without passing over another card
    // changes nothing in SetToSwap.
    sourceCard = destinationCard = card.Index;
    BulletPosition = card.transform()->position();
    OnMouseDown = true;
    card.SetAttachCard();
}

void MovementController::ReleaseCard(CardController& card) {
    if (!OnMouseDown || isBlocking) return;
    OnMouseDown = false;
    card.isMouseDown = false;
    if (auto* collider = card.GetComponent<engine::Collider>()) collider->enabled(true);
    // Only a short press on a board without dragging counts as an answer; a press held up to
    // HoldMouseTimeCap or longer just puts the card back.
    if (!IsCanDrag && !card.wasClicked && HoldMouseTime < HoldMouseTimeCap) {
        engine::Debug::Log(card.gameObject()->name() + " is selected");
        // Set before sending, so a second tap cannot submit the same card again.
        // OnResultAnimationEnd clears it after a wrong answer.
        card.wasClicked = true;
        if (audioPlayer) audioPlayer->PlaySFX(WW_SFX::SelectCard);
        SentAnswer(card);
    }
    // OriginPos may have been exchanged by SetToSwap during the drag, in which case the card lands
    // in its new slot.
    card.transform()->localPosition(card.OriginPos);
}

// The reply goes to the card first and then to the board. The card is held as a Ref, so if it is
// destroyed before the reply comes, the board still handles the status.
void MovementController::SentAnswer(CardController& card) {
    if (!manager) return;
    manager->ReceiveAnswer(
        card.Index, engine::BindTo(this, [this, held = engine::Ref<CardController>(&card)](QuestionStatus status) {
            // The card is a second object beside the controller.
            if (held) held->SetCardStatus(status);
            CallbackSendAnswer(status);
        }));
}

void MovementController::CountHold() {
    if (!engine::Input::GetMouseButton(0)) return;
    HoldMouseTime += engine::Time::deltaTime();
    // Passing the cap is only logged here; ReleaseCard is what rejects the long press.
    if (OnMouseDown && HoldMouseTime > HoldMouseTimeCap) engine::Debug::Log(">>>CANCEL_SELECT");
}

// Finds the card under the pointer while another is held. With IsRealTimeSwapping the two trade
// places at once; otherwise only destinationCard is recorded.
void MovementController::SetRayCastHitToSwap() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !OnMouseDown) return;
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()));
    auto* card = hit ? hit->collider()->GetComponent<CardController>() : nullptr;
    if (card && card->gameObject()->tag() == kCardTag) {
        destinationCard = card->Index;
        if (IsRealTimeSwapping) SetToSwap();
    } else {
        // Leaving the cards resets the target, so an earlier hover cannot cause a swap later.
        destinationCard = sourceCard;
    }
}

void MovementController::SetToSwap() {
    if (sourceCard == destinationCard) return;
    CardController* source = Card(sourceCard);
    CardController* destination = Card(destinationCard);
    if (!source || !destination) return;
    // The destination moves at once, while the source only receives a new home and goes there on
    // release. With homes at x 0 and 1.2, the destination jumps to 0 and the held card later drops
    // at 1.2.
    destination->transform()->localPosition(source->OriginPos);
    std::swap(source->OriginPos, destination->OriginPos);
    engine::Debug::Log(">>>Sent an answer order");
}

// Submits an ordering board once every card reports its right place. Colliders are off during the
// 0.1 s pause, so no card can be picked up before the check.
engine::IEnumerator MovementController::CheckOrdering() {
    std::vector<engine::Ref<engine::Collider>> off;
    if (parentCards)
        for (engine::Collider* collider : parentCards->GetComponentsInChildren<engine::Collider>())
            off.emplace_back(collider);
    for (auto& collider : off) collider->enabled(false);
    co_await engine::WaitForSeconds(kSubmitDelay);
    for (auto& collider : off)
        if (collider) collider->enabled(true);
    // Fetched after the wait, since cards may have gone meanwhile. The empty test matters because
    // all_of is true for an empty list.
    const std::vector<CardController*> cards = Cards();
    if (cards.empty() || !std::all_of(cards.begin(), cards.end(), [](auto* card) { return card->IsCorrectOrder; }))
        co_return;
    // Blocks presses and releases before the answers go out, so the order cannot change while it
    // is being sent.
    isBlocking = true;
    for (CardController* card : cards) card->SetCardStatus(QuestionStatus::True);
    SubmitInOrder();
}

// Sends the cards by their order value, whatever their child order: cards with orders 2, 0, 1 go
// out as second, third, first. A value outside 0 to count - 1 is not sent.
void MovementController::SubmitInOrder() {
    const std::vector<CardController*> cards = Cards();
    for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(cards.size()); ++slot)
        for (CardController* card : cards)
            if (card->order == slot) SentAnswer(*card);
}

void MovementController::CallbackSendAnswer(QuestionStatus status) {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    ShowClickEffect({pointer.x, pointer.y});
    OnMouseDown = false;
    CardState = status;
    // Wait leaves the board unblocked, so the player can go on to choose another card.
    if (status == QuestionStatus::Wait) {
        engine::Debug::Log(">>>CallbackSentAnswer : Waiting for next answer");
        return;
    }
    if (status == QuestionStatus::True) {
        engine::Debug::Log(">>>CallbackSentAnswer : Correct answer");
        SetMonsterInteractable(false);
        ShowReplay(false);
        if (audioPlayer) audioPlayer->PlaySFX(WW_SFX::Correct);
        // Tells a BubbleMotion still running not to unlock the monster and replay button when it
        // finishes.
        isCurrentQuestionEnd = true;
        HideGuide();
        StartCoroutine(PopSign(correctSign.get()));
        CloneBullet();
        isBlocking = true;
        StartCoroutine(WinAfterDelay());
        return;
    }
    engine::Debug::Log(">>>CallbackSentAnswer : Wrong answer");
    if (audioPlayer) audioPlayer->PlaySFX(WW_SFX::Wrong);
    StartCoroutine(PopSign(wrongSign.get()));
    SetMonsterAttack();
    // Stays set until OnResultAnimationEnd, so no card can be tapped while the losing animation
    // plays. isGameWin is false so that the same handler does not ask for the next question.
    isBlocking = true;
    isGameWin = false;
    if (player) player->AnimationLose();
}

// Grows the sign for 0.25 s, holds it for 0.5 s and fades it for 0.25 s, 1 s in all, which ends
// before the 2 s win delay. The Ref is checked after each wait because the sign may be destroyed.
engine::IEnumerator MovementController::PopSign(engine::Image* sign) {
    if (!sign) co_return;
    engine::Ref<engine::Image> shown(sign);
    for (float passed = 0.0f;; passed += engine::Time::deltaTime()) {
        const float t = std::min(passed / kSignPop, 1.0f);
        if (!shown) co_return;
        shown->transform()->localScale(engine::Vector3::one() * Quor::QuorEasing::Quartic::Out(t));
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds(kSignStay);
    for (float passed = 0.0f; passed < kSignPop && shown; passed += engine::Time::deltaTime()) {
        shown->color({1.0f, 1.0f, 1.0f, 1.0f - Quor::QuorEasing::Quartic::In(passed / kSignPop)});
        co_await engine::NextFrame{};
    }
    for (engine::Image* each : {correctSign.get(), wrongSign.get()})
        if (each) {
            // The fade leaves the sign nearly transparent; back to white at zero scale, it is
            // hidden yet ready for the next pop.
            each->color(engine::Color::white());
            each->transform()->localScale(engine::Vector3::zero());
        }
}

engine::IEnumerator MovementController::WinAfterDelay() {
    co_await engine::WaitForSeconds(kWinDelay);
    GameWinCallback();
    HideScore();
}

// Clears the board, then starts the attack. isGameWin is set before the animation so that
// OnResultAnimationEnd knows to request the next question.
void MovementController::GameWinCallback() {
    SetActivateCards(false);
    DestroyCards();
    isBlocking = false;
    isGameWin = true;
    if (player) player->AnimationAttack();
}

void MovementController::OnResultAnimationEnd() {
    if (isGameWin) {
        // Cleared before the request, so a second end message does not skip a question.
        isGameWin = false;
        return RequestNextQuestion();
    }
    // After a wrong tap the cards become selectable again and the board is unblocked.
    if (IsCanDrag || !isBlocking) return;
    for (CardController* card : Cards()) card->wasClicked = false;
    isBlocking = false;
}

} // namespace WordWalk
