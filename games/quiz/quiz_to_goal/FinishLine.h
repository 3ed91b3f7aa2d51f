#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ICollisionHandler2D.h"

#include <memory>

namespace engine {
class Animator;
class AudioClip;
class Transform;
} // namespace engine

class QTGGameManager;

// The finish line's banner: it waves when a racer runs through it.
class FinishLine : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    engine::Ref<engine::Animator> anim;

    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Awake() override;
};

// The finish line's lower half: it waves when the player's racer runs through it.
class FinishLineBot : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    engine::Ref<engine::Animator> anim;

    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Awake() override;
};

// The effect of the end of the questions, spawned once the race asks for it.
class ParticleFX : public engine::MonoBehaviour {
public:
    engine::Ref<QTGGameManager> manager;          // set in the scene
    engine::ObjectTemplate particleFx;            // set in the scene
    engine::Ref<engine::Transform> particleClone; // set in the scene

protected:
    void Update() override;
};
