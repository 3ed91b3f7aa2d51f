/*
 * Slows the engine's global clock for a moment and puts it back, using the values saved in Start.
 */
#include "games/runner/runner/SlowMotion.h"

#include "engine/core/Time.h"

void SlowMotion::Start() {
    startTimeScale = engine::Time::timeScale();
    startFixedDeltaTime = engine::Time::fixedDeltaTime();
}

void SlowMotion::StartSlowMotion() {
    // A repeated call drops the pending routine, so the delay begins anew.
    if (routine_) StopCoroutine(routine_);
    routine_ = StartCoroutine(Slow());
}

engine::IEnumerator SlowMotion::Slow() {
    co_await engine::WaitForSecondsRealtime(kDelay);
    slowing_ = true;
    engine::Time::timeScale(slowMotionTimeScale);
    // The physics step shrinks with the time scale, keeping the number of steps per real second:
    // 0.02 becomes 0.006 at 0.3.
    engine::Time::fixedDeltaTime(startFixedDeltaTime * slowMotionTimeScale);
    co_await engine::WaitForSecondsRealtime(kLength);
    StopSlowMotion();
}

void SlowMotion::OnDestroy() {
    if (slowing_) StopSlowMotion();
}

void SlowMotion::StopSlowMotion() {
    slowing_ = false;
    engine::Time::timeScale(startTimeScale);
    engine::Time::fixedDeltaTime(startFixedDeltaTime);
}
