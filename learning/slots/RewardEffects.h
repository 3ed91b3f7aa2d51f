#pragma once
#include "engine/media/AudioClip.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Component;
} // namespace engine

// The small sound and camera steps the piggy-bank reward screens share.
namespace RewardEffects {

// Plays entry `index` of a clip list once; an index outside the list or an
// empty entry plays nothing.
void PlayEntry(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, std::ptrdiff_t index);
// Hands the root canvas above `owner` the 2D effect camera and returns that
// camera; nullptr when there is no canvas or no camera.
engine::Camera* UseEffectCamera(const engine::Component& owner);

} // namespace RewardEffects
