#pragma once
#include "foundation/utility/DirectionPrediction.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class Transform;
} // namespace engine

// The rocket drive's vehicle: a 2D body driven arcade-like towards a target
// marker. Each physics step adds the constant thrust (once the engine has
// started), the engine force under its caps with the drag eased towards 3
// when coasting, the flame, the sideways drift damped, the steering that
// weakens below speed 8, and the stuck check that respawns the vehicle after
// more than 2 s of accumulated time held below speed 1.
class RDRocketController : public engine::MonoBehaviour {
public:
    using LRC = DirectionPrediction::LRC;
    static constexpr float kThrust = 2.0f;
    static constexpr float kCoastDrag = 3.0f;
    static constexpr float kFullTurnSpeed = 8.0f;
    static constexpr float kStuckSpeed = 1.0f;
    static constexpr float kStuckSeconds = 2.0f;
    static constexpr float kSideOffset = 0.5f;
    static constexpr float kGentle = 0.25f;
    static constexpr float kTrapScale = 0.5f;
    static constexpr float kControlsBack = 3.5f;
    static constexpr float kGameOverWait = 1.5f;

    float driftFactor = 0.95f;
    float accFactor = 30.0f;
    float turnFactor = 3.5f;
    float maxspeed = 20.0f;
    float accInput = 0.0f;
    float steerInput = 0.0f;
    float rotatingAngle = 0.0f;
    float velocityUp = 0.0f;
    engine::Ref<engine::GameObject> unClick;
    engine::Ref<engine::Rigidbody2D> rocketRigidbody2D;
    engine::Vector3 lastVelocity{};
    float addForcePlus = 1.0f;
    engine::Ref<engine::GameObject> reSpawn;
    engine::Ref<engine::ParticleSystem> m_ParticleSystem;
    engine::Ref<engine::GameObject> currentObj;
    bool isEngineMove = false;
    bool isStartEngine = false;
    float timer = 0.0f;

    bool IsStartEngine() const { return isStartEngine; }
    void IsStartEngine(bool value) { isStartEngine = value; }

    void SetTargetPosition(const engine::Transform* target);
    LRC FaceingToPosition(const engine::Transform* target);
    void AssignAccByFace(LRC side);
    void SetInputVector(engine::Vector2 v);
    void SetInputVectorX(float x) { steerInput = x; }
    void SetInputVectorY(float y) { accInput = y; }
    void AddBouncing();
    void Unclick(bool clicked);
    void ScaleUp();
    void GameOver();

    // The facing direction (-sin a, cos a) of the body's rotation a.
    engine::Vector2 Up() const;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void ApplyEngineForce();
    void TurboParticle();
    void KillVelocity();
    void ApplySteering();
    void Respawn();

    engine::Ref<engine::Transform> _t;
};
