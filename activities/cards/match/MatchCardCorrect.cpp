/*
 * Animates a found pair by chaining tweens and waits through callbacks. CorrectItemToCenter moves
 * both pictures under centerStep, Spread slides them apart while LerpScale coroutines resize them,
 * CardAniCallback holds them and sends them on to a slot, and the last Spread reports to
 * MatchManager. InitMatchSlot must have filled rectList beforehand, and the manager must already
 * have counted the pair, since the slot is taken from that count.
 */
#include "activities/cards/match/MatchCardCorrect.h"
#include "activities/cards/match/CardDisplay.h"
#include "activities/cards/match/MatchManager.h"

#include "learning/Effect2DManager.h"
#include "learning/WaitExtention.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <string>

namespace {

constexpr float kCenterScale = 1.7f;
constexpr float kSlotScale = 0.5f;
// Seconds for one move, shared by the slide and the scaling so that they run side by side. A plain
// pair takes 0.2 + 1.0 + 0.2 = 1.4 seconds in all, a pair with sprite sheets 1.5 more.
constexpr float kTravel = 0.2f;
constexpr float kTilt = 10.0f;
// Part of the picture's width that each card shifts from the middle: for a 160 wide picture 16
// units at the centre, and 24 in the slot with the value below.
constexpr float kCenterSpread = 0.1f;
constexpr float kSlotSpread = 0.15f;
constexpr float kSheetShow = 1.5f;
constexpr float kCenterShow = 1.0f;

// Each frame moves from the current scale, not from the first one, so the change is quicker than a
// linear one. From 1 to 1.7 in 0.2 seconds with frames of 0.05 it gives 1.175, 1.4375, 1.634 and
// 1.7. The clamp makes the last step land on size, and the loop ends early if the picture is
// destroyed.
engine::IEnumerator LerpScale(engine::Ref<engine::RectTransform> rec, float size, float timeOfTravel) {
    float elapsed = 0.0f;
    while (rec && elapsed <= timeOfTravel) {
        elapsed += engine::Time::deltaTime();
        const float t = std::clamp(elapsed / timeOfTravel, 0.0f, 1.0f);
        const engine::Vector3 scale = rec->localScale();
        rec->localScale(
            {scale.x + (size - scale.x) * t, scale.y + (size - scale.y) * t, scale.z + (size - scale.z) * t});
        co_await engine::NextFrame{};
    }
}

} // namespace

void MatchCardCorrect::Awake() {
    // Taken once on waking and in whole pixels: a width of 1281 gives 640.
    tempCenterScreen = {static_cast<float>(engine::Screen::width() / 2),
                        static_cast<float>(engine::Screen::height() / 2)};
}

void MatchCardCorrect::InitMatchSlot(int cardDivide) {
    if (!prefabSlot || !correctSlot) return;
    // Slots are appended in order, so index 0 belongs to the first pair found. A second call would
    // add its slots behind the earlier ones.
    for (int i = 0; i < cardDivide; ++i) {
        engine::GameObject* slot = engine::Object::Instantiate(prefabSlot, correctSlot.get());
        slot->name("Slot:" + std::to_string(i));
        rectList.emplace_back(slot->GetComponent<engine::RectTransform>());
    }
}

void MatchCardCorrect::Spread(engine::RectTransform* left, engine::Vector2 leftOffset, engine::RectTransform* right,
                              engine::Vector2 rightOffset, std::function<void()> then) {
    // The start is read after the caller has changed the parent, so it is measured within the new
    // parent.
    const auto from = [](engine::RectTransform* rect) {
        const engine::Vector3 local = rect->localPosition();
        return engine::Vector2{local.x, local.y};
    };
    // The right picture ends at minus its offset and the left one at plus. Both take kTravel, so
    // one callback, hung on the left tween, serves the pair.
    QuorTweenEctensions::TweenRectTrans(right, Quor::Rtype::AnchoredPosition, EasingType::Linear, from(right),
                                        rightOffset * -1.0f, kTravel, 0.0f, nullptr);
    QuorTweenEctensions::TweenRectTrans(left, Quor::Rtype::AnchoredPosition, EasingType::Linear, from(left), leftOffset,
                                        kTravel, 0.0f, std::move(then));
}

void MatchCardCorrect::CorrectItemToCenter(CardDisplay* cardLeft, CardDisplay* cardRight) {
    engine::Ref<engine::RectTransform> right = cardRight->cardObj;
    engine::Ref<engine::RectTransform> left = cardLeft->cardObj;
    // With a picture missing there is nothing to animate, but the manager must still be told, or
    // the board would stay waiting and a last pair would not win.
    if (!left || !right) return matchManager->CheckEndGame();
    const engine::Vector2 rightOffset = GoToCenter(cardRight);
    const engine::Vector2 leftOffset = GoToCenter(cardLeft);
    left->localEulerAngles({0.0f, 0.0f, kTilt});
    right->localEulerAngles({0.0f, 0.0f, -kTilt});
    // The sheets play only when both cards have one; a mixed pair goes on without the extra wait.
    const bool sheets = cardLeft->isSpriteSheet && cardRight->isSpriteSheet;
    engine::Ref<CardDisplay> leftCard(cardLeft), rightCard(cardRight);
    // The cards are checked apart from this owner: either may be gone by the end of the spread.
    Spread(left.get(), leftOffset, right.get(), rightOffset,
           engine::BindTo(this, [this, left, right, sheets, leftCard, rightCard] {
               if (!sheets) return CardAniCallback(left, right);
               if (leftCard) leftCard->PlaySpriteSheet();
               if (rightCard) rightCard->PlaySpriteSheet();
               WaitExtention::Wait(this, kSheetShow,
                                   engine::BindTo(this, [this, left, right] { CardAniCallback(left, right); }));
           }));
}

engine::Vector2 MatchCardCorrect::GoToCenter(CardDisplay* card) {
    engine::RectTransform* holder = card->cardObj.get();
    // An enabled fitter could go on resizing the rect under its new parent, and the offset below
    // is taken from its width.
    if (auto* fitter = holder->GetComponent<engine::AspectRatioFitter>()) fitter->enabled(false);
    if (centerStep) holder->SetParent(centerStep.get());
    Effect2DManager::Instance()->SpawntoWorldPosition({tempCenterScreen.x, tempCenterScreen.y, 0.0f},
                                                      EffectKey::CardMatch);
    StartCoroutine(LerpObjectCenter(engine::Ref<engine::RectTransform>(holder), kCenterScale, kTravel));
    return {kCenterSpread * holder->rect().width, 0.0f};
}

engine::Vector2 MatchCardCorrect::GoToBottom(engine::RectTransform* card) {
    // Both cards of a pair read the same count, so the third pair goes to index 2. No other pair
    // may be counted between the find and this step. Past the last slot the card keeps its parent
    // and still shrinks.
    const int slot = matchManager->CountCorrectMatching - 1;
    if (slot >= 0 && slot < static_cast<int>(rectList.size()) && rectList[static_cast<std::size_t>(slot)])
        card->SetParent(rectList[static_cast<std::size_t>(slot)].get());
    StartCoroutine(LerpObjectBottom(engine::Ref<engine::RectTransform>(card), kSlotScale, kTravel));
    if (SoundManager* sounds = SoundManager::Instance()) sounds->NormalMusicVolume();
    return {kSlotSpread * card->rect().width, 0.0f};
}

void MatchCardCorrect::CardAniCallback(engine::Ref<engine::RectTransform> cardLeft,
                                       engine::Ref<engine::RectTransform> cardRight) {
    WaitExtention::Wait(this, kCenterShow, engine::BindTo(this, [this, cardLeft, cardRight] {
                            // The cards' pictures are other objects, which may be gone.
                            if (!cardLeft || !cardRight) return;
                            const engine::Vector2 rightOffset = GoToBottom(cardRight.get());
                            const engine::Vector2 leftOffset = GoToBottom(cardLeft.get());
                            // The callback keeps its own reference to the manager, so it uses
                            // nothing of this component.
                            Spread(cardLeft.get(), leftOffset, cardRight.get(), rightOffset, [manager = matchManager] {
                                if (manager) manager->CheckEndGame();
                            });
                        }));
}

engine::IEnumerator MatchCardCorrect::LerpObjectCenter(engine::Ref<engine::RectTransform> rec, float size,
                                                       float timeOfTravel) {
    return LerpScale(std::move(rec), size, timeOfTravel);
}

engine::IEnumerator MatchCardCorrect::LerpObjectBottom(engine::Ref<engine::RectTransform> rec, float size,
                                                       float timeOfTravel) {
    return LerpScale(std::move(rec), size, timeOfTravel);
}
