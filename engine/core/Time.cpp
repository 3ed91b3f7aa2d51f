/*
 * Keeps the clocks in one TimeState, reached through the running engine, and answers the static
 * Time queries from it. BeginFrame advances the per-frame clocks; inside a fixed step, deltaTime
 * and both readings of time switch to the fixed clock, so the same calling code works in either
 * kind of step.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {
namespace {

internal::TimeState& T() { return Engine::Require().time(); }

} // namespace

void internal::TimeState::BeginFrame(float dt) {
    ++frameCount;
    unscaledDeltaTime = dt;
    unscaledTime += dt;
    realtime += dt;
    // The cap applies after scaling and to game time alone: with the default settings, a dt of 0.5
    // moves the real clocks by 0.5 but time by 1/3.
    deltaTime = std::min(dt * timeScale, maximumDeltaTime);
    time += deltaTime;
}

float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
double Time::realtimeSinceStartupAsDouble() { return T().realtime; }
float Time::timeScale() { return T().timeScale; }
void Time::timeScale(float value) { T().timeScale = std::max(0.0f, value); }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
void Time::fixedDeltaTime(float value) {
    if (value > 0.0f) T().fixedDeltaTime = value;
}
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
void Time::maximumDeltaTime(float value) { T().maximumDeltaTime = std::max(value, T().fixedDeltaTime); }
int Time::frameCount() { return T().frameCount; }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

} // namespace engine
