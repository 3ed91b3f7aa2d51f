#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ICollisionHandler2D.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
} // namespace engine

// A trap that turns and draws what stays in it to its centre: the vehicle at 4
// units a second at most, a drifting obstacle in a 1 s pull, after which that
// obstacle goes.
class RDHoleRotate : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    static constexpr float kPullSpeed = 4.0f;
    static constexpr float kObstaclePull = 1.0f;

    float rotateSpeed = 90.0f; // set on the template
    engine::Ref<engine::GameObject> center;

protected:
    void Update() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
};

// The space world's trap: every physics step the vehicle stays in it, a 2 s tween draws the
// vehicle from where it is to the centre.
class RDBlackHole : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    static constexpr float kPull = 2.0f;

    engine::Ref<engine::GameObject> center; // set on the template
    float GRAVITY_PULL = 0.78f;
    // Shared by every black hole: the radius of the last one's circle when it woke.
    static float m_GravityRadius;

protected:
    void Awake() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
};

// An obstacle's idle animation: the trigger "play" first after 1 to 9 s, then every 5 to 14 s.
class RDPlayAnimObstacle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> anim;

    void PlayAnim();
    void ActivateAnimate();

protected:
    void Start() override;
};

// Smoke that puffs when the vehicle drives into it.
class PlaySmokeObstacle : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    engine::Ref<engine::ParticleSystem> smokeFx; // set on the template

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
