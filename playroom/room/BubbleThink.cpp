/*
 * Runs the thought bubble's timed states on top of the base class's Show and Hide. Both start a
 * coroutine kept in the one pending_ handle, so the newest call cancels whatever change the
 * earlier one still had waiting.
 */
#include "playroom/room/BubbleThink.h"

#include "engine/core/GameObject.h"

namespace Zerezore3V {

void BubbleThink::State(int value) {
    if (animator) animator->SetInteger(kState, value);
}

void BubbleThink::Show(CharacterBehaviour* character) {
    CharacterBubble::Show(character);
    State(0);
    if (pending_) StopCoroutine(pending_);
    pending_ = StartCoroutine(SetStateLater(kShowDelay, 1));
}

void BubbleThink::Hide() {
    if (!gameObject()->activeSelf()) return;
    State(2);
    if (pending_) StopCoroutine(pending_);
    pending_ = StartCoroutine(Close());
}

engine::IEnumerator BubbleThink::SetStateLater(float seconds, int state) {
    co_await engine::WaitForSeconds(seconds);
    State(state);
}

engine::IEnumerator BubbleThink::Close() {
    co_await engine::WaitForSeconds(kCloseDelay);
    CharacterBubble::Hide();
    State(0);
}

} // namespace Zerezore3V
