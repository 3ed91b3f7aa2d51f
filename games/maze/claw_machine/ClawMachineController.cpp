/*
 * Runs the claw from joystick to chute. FixedUpdate moves the carriage while isClick is false;
 * Drop sets isClick, which locks both the joystick and the button, and starts ClawCheckDistance.
 * That routine either lifts the empty claw itself or starts one Carry for each caught prize, and
 * carrying_ counts those still running. Every finished drop ends in Free, which clears isClick
 * again.
 */
#include "games/maze/claw_machine/ClawMachineController.h"
#include "games/maze/claw_machine/ClawMachineGameManager.h"
#include "games/maze/claw_machine/ClawMachineItem.h"
#include "games/maze/claw_machine/ClawSounds.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/FixedJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace ClawMachine {
namespace {

// Compared with the squared length of the stick's direction, so it stands for a tilt of 0.00001.
constexpr float kStillJoystick = 1e-10f;
constexpr const char* kClosed = "isCorrect";

void Slide(engine::RectTransform* rect, engine::Vector2 to, float seconds) {
    if (rect)
        QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::Linear,
                                            rect->anchoredPosition(), to, seconds, 0.0f, nullptr);
}

} // namespace

// Compares squares to spare the root; the edge counts as caught. With dx 40 and dy 42 the sum is
// 1600 + 1764 = 3364, exactly 58 * 58, so the prize is caught; with dy 43 it is missed.
bool ClawMachineController::Catches(engine::Vector2 head, engine::Vector2 prize) {
    const float dx = head.x - prize.x;
    const float dy = head.y - prize.y;
    return dx * dx + dy * dy <= kCatchDistance * kCatchDistance;
}

void ClawMachineController::Start() {
    // Centred before the listener below is added, so this first reset makes no click.
    ResetPostiion();
    // The resting height is recorded here, before any drop; both the miss and the carry raise the
    // claw back to it.
    if (tempClawDis) clawStartPostion = tempClawDis->anchoredPosition();
    if (startButton) startButton->onClick().AddListener(this, [this] { Drop(); });
    if (slider)
        slider->onValueChanged().AddListener(this, [](float value) {
            // A value of exactly 1 stays silent; it is what ResetPostiion writes when the slider's
            // maximum is 2.
            if (value != 1.0f) PlaySfx("Click_Bubble_Quest");
        });
}

void ClawMachineController::ResetPostiion() {
    if (slider) slider->value(slider->maxValue() / 2.0f);
}

void ClawMachineController::OnPointerDown(engine::PointerEventData&) { isDragging = true; }

void ClawMachineController::OnPointerUp(engine::PointerEventData&) {
    isDragging = false;
    ResetPostiion();
}

void ClawMachineController::FixedUpdate() {
    if (isClick || !variableJoystick || !movingObject) return;
    const engine::Vector2 direction = variableJoystick->Direction();
    if (direction.x * direction.x + direction.y * direction.y < kStillJoystick) return;
    const float horizontal = variableJoystick->Horizontal();
    engine::Vector2 at = movingObject->anchoredPosition();
    // Only the sign of the tilt counts, so the carriage has one speed however far the stick is
    // pushed, and a purely vertical tilt leaves it in place.
    if (horizontal > 0.0f) at.x += tempMovementRange;
    else if (horizontal < 0.0f) at.x -= tempMovementRange;
    // A step may overshoot the edge and is cut back: with the default values, 498 + 5 = 503
    // becomes 500.
    at.x = std::clamp(at.x, -movementRange, movementRange);
    movingObject->anchoredPosition(at);
}

void ClawMachineController::Drop() {
    if (isClick) return;
    if (finger) finger->SetActive(false);
    if (objectToBlink) objectToBlink->SetActive(true);
    PlaySfx("selectSfx");
    moveSpeed = 0.0f;
    isClick = true;
    StartCoroutine(ClawCheckDistance());
}

// Slide doesn't block, so each slide is followed by a wait of the same length. A miss takes about
// 0.35 + 0.5 + 0.25 = 1.1 s, the same as a catch with its 0.35 s drop and three moves of 0.25 s.
engine::IEnumerator ClawMachineController::ClawCheckDistance() {
    if (!tempClawDis) co_return;
    const engine::Vector2 from = tempClawDis->anchoredPosition();
    Slide(tempClawDis.get(), {from.x, static_cast<float>(clawMoveDownPostionY)}, kDropSeconds);
    co_await engine::WaitForSeconds(kDropSeconds);
    if (clawAnim) clawAnim->SetBool(kClosed, true);
    // Read after the wait, so the test uses the lowered head and not its resting place.
    const engine::Vector2 head = tempClawDis->anchoredPosition();
    for (const engine::Ref<ClawMachineItem>& prize : itemList) {
        if (!prize || !prize->isParent || !prize->item || !Catches(head, prize->item->anchoredPosition())) continue;
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound("MicPopup");
        isItem = true;
        prize->SetOrder(ClawMachineItem::kHungOrder);
        prize->isNewItem = true;
        if (prize->itemScoreText) prize->itemScoreText->text("");
        if (clawRect) prize->item->SetParent(clawRect.get(), true);
        // The loop never suspends and Carry waits before it reports, so all caught prizes are
        // counted before the first one can count down.
        ++carrying_;
        StartCoroutine(Carry(prize));
    }
    // After a catch, lifting, opening and freeing the claw belong to the Carry routines.
    if (isItem) co_return;
    co_await engine::WaitForSeconds(kMissWait);
    Slide(tempClawDis.get(), {tempClawDis->anchoredPosition().x, clawStartPostion.y}, kMoveSeconds);
    co_await engine::WaitForSeconds(kMoveSeconds);
    if (clawAnim) clawAnim->SetBool(kClosed, false);
    Free();
}

// Lifts the claw, brings it to x = 0, opens it and lets the prize slide off, then reports the
// prize and puts it back for another round. Each way out must pass through Carried, or carrying_
// would never reach zero and the claw would stay locked.
engine::IEnumerator ClawMachineController::Carry(engine::Ref<ClawMachineItem> prize) {
    Slide(tempClawDis.get(), {tempClawDis->anchoredPosition().x, clawStartPostion.y}, kMoveSeconds);
    co_await engine::WaitForSeconds(kMoveSeconds);
    Slide(tempClawDis.get(), {0.0f, tempClawDis->anchoredPosition().y}, kMoveSeconds);
    co_await engine::WaitForSeconds(kMoveSeconds);
    if (clawAnim) clawAnim->SetBool(kClosed, false);
    // The prize is checked again after each wait, since it may be gone by then.
    if (!prize || !prize->item) co_return Carried();
    const engine::Vector2 hung = prize->item->anchoredPosition();
    // The target is relative to the prize's present parent: hung at y = -100, it slides to x = 0,
    // y = -250.
    Slide(prize->item.get(), {0.0f, kChuteLift * hung.y}, kMoveSeconds);
    co_await engine::WaitForSeconds(kMoveSeconds);
    if (!prize || !prize->item) co_return Carried();
    if (manager)
        manager->SetScore(prize->score, prize->itemImage ? prize->itemImage->sprite() : nullptr, prize->itemName);
    Carried();
    prize->SetOrder(ClawMachineItem::kRestOrder);
    prize->item->SetParent(prize->transform(), false);
    // The start position is meant in the prize's own parent, so the parent is restored first.
    prize->item->anchoredPosition(prize->startPostition);
    prize->SetNewItem();
    prize->AnimateItemUpAndDown();
}

void ClawMachineController::Carried() {
    // With two prizes the first call goes from 2 to 1 and returns; the second reaches 0 and frees
    // the claw.
    if (carrying_ > 0 && --carrying_ > 0) return;
    isItem = false;
    Free();
}

void ClawMachineController::Free() {
    if (rb) rb->constraints(engine::RigidbodyConstraints2D::FreezeRotation);
    moveSpeed = kFreeSpeed;
    if (objectToBlink) objectToBlink->SetActive(false);
    isClick = false;
}

} // namespace ClawMachine
