/*
 * Shows and hides the guide fingers for the cooking steps. The start hint and the drag glide time
 * themselves in coroutines, while the cook and serve hints simply follow the caller's flag. Only
 * the glide's coroutine is remembered, so each Step1 call can stop the one before.
 */
#include "games/maze/cooking/CookingTutorial.h"

#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace CookingGame {

void Tutorial::Step0() { StartCoroutine(Hint()); }

engine::IEnumerator Tutorial::Hint() {
    if (finger0) finger0->SetActive(true);
    co_await engine::WaitForSeconds(kHintSeconds);
    if (finger0) finger0->SetActive(false);
}

void Tutorial::Step1(bool start) {
    if (glide_) StopCoroutine(*glide_);
    glide_.reset();
    if (!start) return Rest();
    if (finger2 && finger2->activeSelf()) finger2->SetActive(false);
    glide_ = StartCoroutine(Glide());
}

engine::IEnumerator Tutorial::Glide() {
    co_await engine::WaitForSeconds(kBeforeGlide);
    if (!finger1 || !target) co_return;
    finger1->gameObject()->SetActive(true);
    QuorTweenEctensions::TweenRectTrans(finger1.get(), Quor::Rtype::AnchoredPosition, EasingType::Linear,
                                        finger1->anchoredPosition(), target->anchoredPosition(), kGlideSeconds, 0.0f,
                                        nullptr);
    // Waits out the 1.0 second tween and 0.5 more on the target; with the 0.5 before it, one glide
    // lasts 2.0 seconds and then returns to kRest.
    co_await engine::WaitForSeconds(kGlideSeconds + kAfterGlide);
    Rest();
}

void Tutorial::Rest() {
    if (!finger1) return;
    finger1->gameObject()->SetActive(false);
    finger1->anchoredPosition(kRest);
}

void Tutorial::Step2(bool start) {
    if (finger2) finger2->SetActive(start);
}

void Tutorial::Step3(bool start) {
    if (finger3) finger3->SetActive(start);
}

} // namespace CookingGame
