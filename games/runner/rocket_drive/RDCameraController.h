#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine

// The camera of the rocket drive: it eases towards its target in the plane,
// keeping its own depth, by clamp(smoothFactor × frame time, 0, 1) of the way each frame.
class RDCameraController : public Singleton<RDCameraController> {
public:
    engine::Ref<engine::Transform> targetTransform;
    float smoothFactor = 5.0f; // set in the scene

    void Register(engine::Transform* target);

protected:
    void LateUpdate() override;
};

// The vehicle's picture blinks while the vehicle has just been hit (one fade out and in every
// 2 / speed seconds), and is opaque otherwise.
class RDflashing : public engine::MonoBehaviour {
public:
    engine::Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float speed = 5.0f;
    engine::Ref<engine::SpriteRenderer> ren;
    bool Touching = false;

protected:
    void Awake() override;
    void Update() override;
};
