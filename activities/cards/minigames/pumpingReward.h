#pragma once
#include "activities/cards/minigames/PumpingItemInfo.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

// The reward popup of the pump game: the reward's picture grows in with a
// burst of particles, then the popup hides.
class pumpingReward : public engine::MonoBehaviour {
public:
    static constexpr int kParticles = 10;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectTransform> target;
    engine::ObjectTemplate particle;
    float duration = 1.0f;

    void Animate(const PumpingItemInfo& info, std::function<void()> callback);
    void Hide();
};
