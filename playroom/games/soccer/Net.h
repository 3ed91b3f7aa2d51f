#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/physics3d/PhysicsMessages.h"

#include <memory>

namespace engine {
class AudioClip;
} // namespace engine

// The goal's net: it sounds once for each ball that reaches it, however often the ball touches it.
class Net : public engine::MonoBehaviour, public engine::ICollisionHandler {
public:
    static constexpr float kQuietFor = 1.0f;

    std::shared_ptr<engine::AudioClip> sfxNet;
    bool isTouch = false;

    void OnCollisionEnter(const engine::Collision& collision) override;
};
