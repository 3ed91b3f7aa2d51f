/*
 * Lets the player drag a jigsaw tile onto its partner and settles the result. The drag handlers
 * share their state through the board: isDrag marks a drag in progress, cardDraging names its
 * tile, and cardStart and cardEnd are the two cards involved. On release over a partner the piece
 * glides into place in LerpRec and EndAni reports the match; otherwise it slides home.
 */
#include "activities/cards/match/ConnectNodeDragDrop.h"
#include "activities/cards/match/CardBoardManager.h"
#include "activities/cards/match/CardDisplay.h"
#include "activities/cards/match/MatchManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kReturnTime = 0.1f;
// The snapped piece sits this fraction of the partner's width from its centre.
constexpr float kSnapWidth = 0.775f;
// The glide is complete when time multiplied by this reaches 1, which at 4 is a quarter of a
// second.
constexpr float kSnapSpeed = 4.0f;
constexpr float kNoDistance = 0.00001f;
constexpr float kHalfTurn = 180.0f;

} // namespace

// Two flags share a name: the one in matchManager allows dragging at all, the one on the board
// says that a drag is running. The name comparison singles out the tile that started it, so tile
// names must be unique.
bool ConnectNodeDragDrop::Dragging() const {
    return matchManager && matchManager->isDrag && !isCorrect && cardBoardManager && cardBoardManager->isDrag &&
           cardBoardManager->cardDraging == gameObject()->name();
}

void ConnectNodeDragDrop::OnBeginDrag(engine::PointerEventData&) {
    if (!matchManager || !matchManager->isDrag || !cardBoardManager || !cardBoardManager->isDragable) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(std::string("Choose_left_right"));
    cardDrag = GetComponent<CardDisplay>();
    // The sound comes before the test for a solved tile, so a matched tile can still be heard but
    // not moved.
    if (cardDrag) cardDrag->PlaySound(false);
    if (isCorrect || cardBoardManager->isDrag || !cardDrag) return;
    if (cardFx) cardFx->Play();
    cardBoardManager->isDrag = true;
    // OnEndDrag lowers isDrag but does not raise isDragable, so no new drag starts until the flag
    // is raised elsewhere.
    cardBoardManager->isDragable = false;
    cardBoardManager->cardDraging = gameObject()->name();
    cardBoardManager->cardStart = cardDrag;
    // The layout group has to stop before the sibling order changes, or it would rearrange the
    // tiles to follow the new order.
    cardBoardManager->StopLayoutGroup();
    cardBoardManager->SwitchTopDownBoard(cardDrag->isRightCard);
    transform()->SetAsLastSibling();
    cardBoardManager->AddCardDrag(cardDrag.get());
}

// Only the picture follows the pointer while the tile stays in its place; if the pointer gives no
// point on the plane, the picture stays where it was.
void ConnectNodeDragDrop::OnDrag(engine::PointerEventData& eventData) {
    if (!Dragging() || !childCard) return;
    engine::Vector3 world;
    if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(childCard.get(), eventData.position(),
                                                                         engine::Camera::main(), world))
        childCard->position(world);
}

void ConnectNodeDragDrop::CorrectMatchCard(CardDisplay* dragged, CardDisplay* cardSelect) {
    if (!cardBoardManager || !cardBoardManager->isDrag) return;
    engine::RectTransform* piece = dragged->CardObj();
    engine::RectTransform* partner = cardSelect->CardObj();
    if (!piece || !partner) return;
    piece->SetParent(cardSelect->transform());
    const engine::Vector3 d = piece->position() - partner->position();
    const float a = std::atan2(d.y, d.x) * kHalfTurn / std::numbers::pi_v<float>;
    // The partner turns so that its joining side faces the piece. A left piece lying straight to
    // the left has angle 180 and gives 0, no turn; one at the upper left has 135 and gives -45. A
    // right piece uses its angle as it is.
    const float turn = dragged->isRightCard ? a : a - kHalfTurn;
    partner->localEulerAngles({0.0f, 0.0f, turn});
    // Taking over the partner's rotation keeps the two edges parallel.
    piece->rotation(partner->rotation());
}

void ConnectNodeDragDrop::OnEndDrag(engine::PointerEventData&) {
    if (!Dragging() || !childCard) return;
    if (cardFx) cardFx->Stop();
    CardDisplay* partner = cardBoardManager->cardEnd.get();
    if (partner && partner->inArea && cardDrag) {
        childCard->SetAsFirstSibling();
        if (partner->bgShadowImg) {
            partner->bgShadowImg->transform()->SetParent(partner->transform());
            // Sent to the first place after the piece, so under a common parent the shadow is
            // drawn beneath it.
            partner->bgShadowImg->transform()->SetAsFirstSibling();
        }
        // The starting point of the glide is recorded once and kept.
        if (!check) {
            check = true;
            tempStart = childCard->anchoredPosition();
        }
        // This is the side of the partner, opposite to the dragged card, and it selects the stars
        // in EndAni.
        isRight = !cardDrag->isRightCard;
        StartCoroutine(LerpRec(cardBoardManager->cardStart ? cardBoardManager->cardStart->cardObj : childCard,
                               partner->cardObj, engine::BindTo(this, [this](std::string text) { EndAni(text); })));
    } else {
        // A miss: the picture slides home and the next drag may begin.
        childCard->SetParent(transform());
        childCard->localRotation(engine::Quaternion::identity());
        // The board is captured instead of this object, so its lists are cleared even if the tile
        // goes away during the slide.
        engine::Ref<CardBoardManager> board = cardBoardManager;
        QuorTweenEctensions::TweenRectTrans(childCard.get(), Quor::Rtype::AnchoredPosition, EasingType::EaseInCirc,
                                            childCard->anchoredPosition(), {0.0f, 0.0f}, kReturnTime, 0.0f, [board] {
                                                if (board) board->CancelAllList();
                                            });
        matchManager->PlaySoundEffect(SoundEffectType::wrong, 1.0f);
        cardDrag = nullptr;
    }
    cardBoardManager->isDrag = false;
}

// Glides `rec` towards a point beside `rec2`, keeping the direction from which it came. Both
// positions are anchored ones, so they compare properly only under the same parent and anchors. If
// either object disappears, the glide ends without the callback.
engine::IEnumerator ConnectNodeDragDrop::LerpRec(engine::Ref<engine::RectTransform> rec,
                                                 engine::Ref<engine::RectTransform> rec2,
                                                 std::function<void(std::string)> callback) {
    co_await engine::WaitForEndOfFrame{};
    if (!rec || !rec2) co_return;
    distance = (rec->anchoredPosition() - rec2->anchoredPosition()).magnitude();
    const float width = kSnapWidth * rec2->rect().width;
    const engine::Vector2 apart = rec->anchoredPosition() - rec2->anchoredPosition();
    // At almost no distance there is no direction to keep, so the offset is zero and the piece
    // lands on the partner's centre.
    const engine::Vector2 offset = distance > kNoDistance ? apart.normalized() * width : engine::Vector2{};
    while (rec && rec2) {
        // Compares whole units: with a partner 200 wide the limit is 155, and a distance of 155.9
        // counts as arrived. A piece released closer than that is set to the proper distance at
        // once.
        if (std::trunc(width) >= std::trunc(distance)) {
            rec->anchoredPosition(rec2->anchoredPosition() + offset);
            callback(std::string());
            co_return;
        }
        // Measured before this frame's move, so arrival is noticed in a later pass.
        distance = (rec->anchoredPosition() - rec2->anchoredPosition()).magnitude();
        currentTime += engine::Time::deltaTime();
        normalizedValue = currentTime * kSnapSpeed;
        const engine::Vector2 goal = rec2->anchoredPosition() + offset;
        rec->anchoredPosition(tempStart + (goal - tempStart) * std::clamp(normalizedValue, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
}

void ConnectNodeDragDrop::EndAni(const std::string&) {
    engine::ParticleSystem* stars = isRight ? cardFxStarRight.get() : cardFxStarLeft.get();
    if (stars) stars->Play();
    if (CardDisplay* partner = cardBoardManager ? cardBoardManager->cardEnd.get() : nullptr) partner->PlaySound(true);
    matchManager->PlaySoundEffect(SoundEffectType::correct, 1.0f);
    // Counted before ResultCardCorrect, so the board's step runs with this match already included.
    ++matchManager->CountCorrectMatching;
    cardBoardManager->ResultCardCorrect();
}
