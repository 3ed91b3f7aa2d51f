#pragma once

namespace engine {

// The engine's clocks, advanced by Engine::Tick(dt). Real time advances by
// the dt given to Tick, so stepped tests are deterministic.
class Time {
public:
    // dt × timeScale, capped by maximumDeltaTime; fixedDeltaTime inside a fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeScale();
    static void timeScale(float value);
    static float fixedDeltaTime();
    static void fixedDeltaTime(float value);
    static float fixedTime();
    static float maximumDeltaTime();
    static void maximumDeltaTime(float value);
    static int frameCount();
    static bool inFixedTimeStep();
};

namespace internal {

// Clock deadlines count as reached within a small tolerance, so that summed
// float frame times (5 × 0.02f) reach the deadline of the seconds they add up to (0.1f).
inline bool DeadlineReached(double now, double due) { return now + 1e-6 >= due; }

struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    bool inFixedStep = false;

    void BeginFrame(float dt);
};

} // namespace internal
} // namespace engine
