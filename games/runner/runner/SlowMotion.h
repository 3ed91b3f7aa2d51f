#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

// A moment of slow motion for the older runner: half a second of real time after the call, the
// time scale and the fixed step slow down by slowMotionTimeScale for one second of real time,
// then both are what they were when the object started.
class SlowMotion : public engine::MonoBehaviour {
public:
    static constexpr float kDelay = 0.5f;
    static constexpr float kLength = 1.0f;

    float slowMotionTimeScale = 0.3f; // set in the scene
    float startTimeScale = 1.0f;
    float startFixedDeltaTime = 0.02f;

    void StartSlowMotion();
    // The start values back at once.
    void StopSlowMotion();

protected:
    void Start() override;
    // A scene left in slow motion leaves at the start values.
    void OnDestroy() override;

private:
    engine::IEnumerator Slow();

    engine::Coroutine routine_{};
    bool slowing_ = false;
};
