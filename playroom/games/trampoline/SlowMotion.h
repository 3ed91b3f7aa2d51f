#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

namespace Trampoline {

// The short slow motion as the character reaches the word picture: half a second later the game's
// time scale and its physics step shrink together, and both come back as they were.
class SlowMotion : public engine::MonoBehaviour {
public:
    static constexpr float kSlowAfter = 0.5f;

    // Set in the scene.
    float slowMotionTimeScale = 0.2f;

    // Set in code: what the time ran at before the slow motion.
    float startTimeScale = 1.0f;
    float startFixedDeltaTime = 0.02f;

    void StartSlowMotion();
    // Restores the remembered time scale and fixed time step.
    void StopSlowMotion();

protected:
    void Awake() override;

private:
    engine::IEnumerator Slow();
    bool slowed_ = false;
};

} // namespace Trampoline
