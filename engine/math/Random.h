#pragma once
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/RandomGenerator.h"

// The engine's shared random sequence, main thread only. Each launch starts from its own
// state (seeded from the system); Reset returns to that state, InitState to a seed's.
namespace engine::Random {

using State = RandomGenerator::State;

void InitState(int seed);
// Makes a run's draws repeatable: the shared sequence starts from the seed's state and the
// generators made without a seed from now on (those of the shuffles) take theirs from a
// sequence of the seed too, until a new engine starts.
void SeedAll(int seed);
State state();
void state(State value);
void Reset();

// In [0, 1], both ends included.
float value();
// In [min, max); min itself when max <= min, so Range(0, 0) == 0.
int Range(int min, int max);
// In [min, max], both ends included; the bounds may come in either order.
float Range(float min, float max);

Vector2 insideUnitCircle();
Vector3 insideUnitSphere();
Vector3 onUnitSphere();
// A uniformly distributed rotation.
Quaternion rotation();
// An HDR colour from uniform hue, saturation, value and alpha in the given ranges.
Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f, float saturationMax = 1.0f,
               float valueMin = 0.0f, float valueMax = 1.0f, float alphaMin = 1.0f, float alphaMax = 1.0f);

} // namespace engine::Random
