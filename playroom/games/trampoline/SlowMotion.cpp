#include "playroom/games/trampoline/SlowMotion.h"

#include "engine/core/Time.h"

namespace Trampoline {

void SlowMotion::Awake() {
    startTimeScale = engine::Time::timeScale();
    startFixedDeltaTime = engine::Time::fixedDeltaTime();
}

// A slow motion already running keeps what the time ran at before it.
void SlowMotion::StartSlowMotion() {
    if (!slowed_) {
        startTimeScale = engine::Time::timeScale();
        startFixedDeltaTime = engine::Time::fixedDeltaTime();
    }
    slowed_ = true;
    StopAllCoroutines();
    StartCoroutine(Slow());
}

engine::IEnumerator SlowMotion::Slow() {
    co_await engine::WaitForSeconds(kSlowAfter);
    engine::Time::timeScale(slowMotionTimeScale);
    engine::Time::fixedDeltaTime(startFixedDeltaTime * slowMotionTimeScale);
}

// A slow motion that has not set in yet is called off.
void SlowMotion::StopSlowMotion() {
    StopAllCoroutines();
    if (!slowed_) return;
    slowed_ = false;
    engine::Time::timeScale(startTimeScale);
    engine::Time::fixedDeltaTime(startFixedDeltaTime);
}

} // namespace Trampoline
