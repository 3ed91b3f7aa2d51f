#pragma once
#include "engine/core/Coroutine.h"

#include <functional>

namespace QuizToGoal {

// A routine that runs `action` after `seconds` of game time; its host's StartCoroutine runs it,
// so it stops with its host.
inline engine::IEnumerator Delayed(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    action();
}

} // namespace QuizToGoal
