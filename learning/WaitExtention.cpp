/*
 * Starts the delayed call as a coroutine on the host, so the host's life bounds the wait.
 */
#include "learning/WaitExtention.h"

#include "engine/core/MonoBehaviour.h"

namespace WaitExtention {
namespace {

// The parameters are taken by value because the routine outlives the call to Wait.
engine::IEnumerator WaitRoutine(float delay, std::function<void()> action) {
    if (delay > 0.0f) co_await engine::WaitForSecondsRealtime(delay);
    action();
}

} // namespace

void Wait(engine::MonoBehaviour* host, float delay, std::function<void()> action) {
    host->StartCoroutine(WaitRoutine(delay, std::move(action)));
}

} // namespace WaitExtention
