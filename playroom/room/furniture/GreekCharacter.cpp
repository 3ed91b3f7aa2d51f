/*
 * Keeps a background figure walking back and forth through a chain that feeds itself: Start
 * launches the first walk, and the end of each tween calls Arrive, which swaps the target and
 * launches the next. A walk has two halves set off with the same delay, a coroutine that turns the
 * figure and a tween that moves it.
 */
#include "playroom/room/furniture/GreekCharacter.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/HelperExtension.h"
#include "foundation/utility/QuorTweenEctensions.h"

namespace Zerezore3V {

void GreekCharacter::Awake() { animator = GetComponent<engine::Animator>(); }

void GreekCharacter::Start() {
    currentTrans = endMovePostion;
    if (!isInterac) MoveToPostion(RandomWait());
}

// The upper bound is exclusive, so the + 1 lets kMaxWait itself be drawn.
int32_t GreekCharacter::RandomWait() { return random_.Range(kMinWait, kMaxWait + 1); }

void GreekCharacter::MoveToPostion(int32_t delay) {
    // Returning here also ends the chain, since the next walk is launched from the end of this
    // one.
    if (isClick || !currentTrans) return;
    const auto seconds = static_cast<float>(delay);
    StartCoroutine(WalkAfter(seconds));
    const engine::Vector3 from = transform()->position();
    const engine::Vector3 to{currentTrans->position().x, from.y, from.z};
    QuorTweenEctensions::TweenTranfrom(transform(), Quor::Ttype::Position, EasingType::Linear, from, to, kWalkSeconds,
                                       seconds, [self = engine::Ref<GreekCharacter>(this)] {
                                           if (self) self->Arrive();
                                       });
}

engine::IEnumerator GreekCharacter::WalkAfter(float delay) {
    co_await engine::WaitForSeconds(delay);
    WalkStart();
}

void GreekCharacter::WalkStart() {
    move = true;
    const float x = transform()->position().x;
    const float target = currentTrans ? currentTrans->position().x : x;
    const float start = startMovePostion ? startMovePostion->position().x : x;
    // Relies on the two points lying on either side of x = 0. At -2.5 with the target at 2.5 the
    // figure turns right; at 2.5 with the target back at -2.5, which is not beyond start, it turns
    // left.
    if (x < 0.0f) {
        if (target < start) Face(kFaceLeft, "walkleft");
        else Face(kFaceRight, "walkright");
    } else if (x > 0.0f) {
        if (target > start) Face(kFaceRight, "walkright");
        else Face(kFaceLeft, "walkleft");
    }
}

void GreekCharacter::Arrive() {
    // isMove is true from the arrival at the end point until the return to the start point.
    if (isMove) {
        currentTrans = endMovePostion;
        isMove = false;
    } else {
        currentTrans = startMovePostion;
        isMove = true;
    }
    Face(kFaceRoom, "setIdle");
    MoveToPostion(RandomWait());
    move = false;
}

void GreekCharacter::Face(float yaw, const char* trigger) {
    transform()->rotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    if (animator) animator->SetTrigger(trigger);
}

void GreekCharacter::OnInteractionLoopEnd(int32_t count) {
    if (animator) animator->SetFloat("Blend", count >= 1 ? HelperExtension::RandBlendTreeValue(count) : 0.0f);
}

void GreekCharacter::PlaySound(std::shared_ptr<engine::AudioClip> clip) {
    if (clip) SoundManager::Current().PlaySound(std::move(clip));
}

} // namespace Zerezore3V
