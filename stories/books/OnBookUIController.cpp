/*
 * Drives the bar's pop from Update with one float as its state: TweenButton sets it to 0, Update
 * adds frame time up to kPopSeconds, and a negative value means there is nothing to animate. The
 * blink is a bool on the animator, which TweenButton clears for the new page's start.
 */
#include "stories/books/OnBookUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"

#include <algorithm>
#include <cmath>

namespace ESL {

void OnBookUIController::TweenButton() {
    gameObject()->SetActive(true);
    popped_ = 0.0f;
    for (const auto& button : buttons)
        if (button) button->localScale({0.0f, 0.0f, 1.0f});
    if (nextAnimation) nextAnimation->SetBool(kBlink, false);
}

void OnBookUIController::Hide() {
    popped_ = -1.0f;
    gameObject()->SetActive(false);
}

void OnBookUIController::NextBlink() {
    if (nextAnimation) nextAnimation->SetBool(kBlink, true);
}

bool OnBookUIController::IsBlinking() const { return nextAnimation && nextAnimation->GetBool(kBlink); }

void OnBookUIController::Update() {
    if (popped_ < 0.0f) return;
    popped_ = std::min(popped_ + engine::Time::deltaTime(), kPopSeconds);
    const float t = popped_ / kPopSeconds;
    // At half time t is 0.5, so the scale is already 1 - 0.0625 = 0.9375.
    const float scale = 1.0f - std::pow(1.0f - t, 4.0f);
    for (const auto& button : buttons)
        if (button) button->localScale({scale, scale, 1.0f});
    if (popped_ >= kPopSeconds) popped_ = -1.0f;
}

} // namespace ESL
