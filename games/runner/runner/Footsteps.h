#pragma once
#include "games/runner/runner/RunnerData.h"

#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

// The runners' footsteps: the theme's clip on the runner's source, looping (the jungle's a
// little faster), and played while the runner is on the ground of a moving world.
namespace Footsteps {

inline constexpr float kJunglePitch = 1.3f;

void Dress(engine::AudioSource* audio, RunningGame::Theme theme, const std::shared_ptr<engine::AudioClip>& city,
           const std::shared_ptr<engine::AudioClip>& jungle, const std::shared_ptr<engine::AudioClip>& space);
// Stops them off the ground, in a still world or while the game is paused before its run;
// starts them on the ground while the run is on.
void Keep(engine::AudioSource* audio, bool onFloor, bool runOn);

} // namespace Footsteps
