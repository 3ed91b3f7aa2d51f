/*
 * Handles one tile's look, touches and slides. Taps and swipes both end in SwapCard, which asks
 * the manager whether the blank is adjacent, has it exchange the two places in its table and then
 * moves both tiles on screen. FinishSwap closes a slide and hands control back to the manager's
 * CheckComplete, which in turn refreshes every tile's swipe direction.
 */
#include "activities/cards/slidepuzzle/SlideCardController.h"
#include "activities/cards/slidepuzzle/SlidePuzzleManager.h"

#include "activities/frame/ActivityFrame.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/OwnerBound.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace SlidePuzzle {

namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr float kShowSeconds = 1.0f;
// A tile other than the blank is nearly invisible but still takes taps.
constexpr engine::Color kTapTarget{1.0f, 1.0f, 1.0f, 0.01f};

} // namespace

void SlideCardController::Init(SlideCard card) {
    m_SlideCard = std::move(card);
    Setup();
    CardSetting();
}

void SlideCardController::Setup() {
    // A reference already set on the template is kept; only a missing one is looked up.
    if (!m_Image) m_Image = GetComponent<engine::Image>();
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
}

void SlideCardController::CardSetting() {
    if (!m_SlideCard || !iconImage) return;
    iconImage->sprite(m_SlideCard->icon);
    if (m_SlideCard->blank) return; // keeps the template's colours: its piece does not show
    iconImage->color(engine::Color::white());
    if (m_Image) m_Image->color(kTapTarget);
}

void SlideCardController::SetBgCard(engine::Color colour) {
    if (m_Image) m_Image->color(colour);
}

engine::Vector2 SlideCardController::LocalPosition() const {
    const engine::Vector3 at = transform()->localPosition();
    return {at.x, at.y};
}

void SlideCardController::LocalPosition(engine::Vector2 value) {
    transform()->localPosition({value.x, value.y, transform()->localPosition().z});
}

void SlideCardController::SwapCard(bool isSmoothMove) {
    // isSwaping keeps a second tap from starting another slide while this one still runs. The
    // blank itself also stops here, since it is not its own neighbour.
    if (!manager || !m_SlideCard || isSwaping || !manager->isNextToBlank(m_SlideCard->index)) return;
    SlideCardController* blank = manager->blankObjectSlideCardController.get();
    isSwaping = true;
    // Both places are read before either tile moves, or the second would be sent to a place
    // already changed.
    const engine::Vector2 own = LocalPosition();
    const engine::Vector2 blankAt = blank->LocalPosition();
    manager->SetClickAble(false);
    manager->ClearFinger();
    // The table is changed before the tiles move, so CheckComplete judges the new arrangement when
    // the slide ends.
    manager->SwapIndex(*this);
    if (!isSmoothMove) {
        LocalPosition(blankAt);
        blank->LocalPosition(own);
        // No tween here: the whole swap is over on return, which lets the shuffle make its next
        // move at once.
        return FinishSwap();
    }
    const std::shared_ptr<engine::AudioClip> tap = manager->Clip(manager->gameData.card->tap_sound_uri);
    if (SoundManager* sounds = SoundManager::Instance())
        tap ? (void)sounds->PlaySound(tap) : sounds->PlaySound("Correct");
    // Both tweens last equally long, so only the tapped tile's reports the end; a callback on each
    // would finish the swap twice.
    blank->MoveTo(own, nullptr);
    MoveTo(blankAt, engine::BindTo(this, [this] { FinishSwap(); }));
}

void SlideCardController::FinishSwap() {
    isSwaping = false;
    dragPosition.reset();
    // Input opens before the check, because a completed board must be able to shut it again.
    manager->SetClickAble(true);
    manager->CheckComplete();
}

void SlideCardController::MoveTo(engine::Vector2 destination, std::function<void()> callback) {
    QuorTweenEctensions::TweenRectTrans(rectTransform.get(), Quor::Rtype::LocalPosition, moveType, LocalPosition(),
                                        destination, kSlideSeconds, 0.0f, std::move(callback));
}

void SlideCardController::RefreshCardMoveDirection() {
    if (!manager || !m_SlideCard || !manager->isNextToBlank(m_SlideCard->index)) {
        // A tile that has just lost its place beside the blank must also lose its direction, or an
        // old swipe would still match.
        moveDirecton.reset();
        return;
    }
    moveDirecton = Direction::DragDirection::Get4Direction(LocalPosition(),
                                                           manager->blankObjectSlideCardController->LocalPosition());
}

void SlideCardController::ShowImage(std::function<void()> callback) {
    if (!iconImage) return QuorSafetyAction::SafeInvoke(callback);
    // The starting colour is taken once; reading it anew at each step would bend the even fade.
    const engine::Color from = iconImage->color();
    engine::Ref<engine::Image> icon = iconImage;
    StartCoroutine(ActivityFrame::Fade(
        kShowSeconds,
        [icon, from](float t) {
            if (icon) icon->color(engine::Color::Lerp(from, engine::Color::white(), t));
        },
        std::move(callback)));
}

void SlideCardController::OnPointerDown(engine::PointerEventData& eventData) {
    // While a matched swipe is pending its end points stay fixed; FinishSwap clears it.
    if (!dragPosition) dragStartPosition = eventData.position();
}

void SlideCardController::OnDrag(engine::PointerEventData& eventData) {
    if (!dragPosition) dragEndPosition = eventData.position();
}

void SlideCardController::OnPointerUp(engine::PointerEventData&) {
    dragPosition = Direction::DragDirection::Get4Direction(dragStartPosition, dragEndPosition);
    // Only a swipe toward the blank moves the tile; any other is forgotten.
    if (moveDirecton && *moveDirecton == *dragPosition) return SwapCard(true);
    dragPosition.reset();
}

void SlideCardController::OnPointerClick(engine::PointerEventData&) { SwapCard(true); }

} // namespace SlidePuzzle
