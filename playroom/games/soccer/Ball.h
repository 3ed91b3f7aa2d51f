#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics3d/MouseOnColliders.h"

namespace engine {
class GameObject;
class Rigidbody;
} // namespace engine

namespace SoccerGame {

// A ball the child drags to aim and releases to shoot: the drag previews the flight on the aiming
// line, the release kicks it once with a force of the drag's pixels. The current ball is the one
// the shared instance holds: the shot ball until it loses this component, then the next.
class Ball : public Singleton<Ball>, public engine::IMouseHandler {
public:
    static constexpr float kLeastLift = 35.0f; // pixels of upward drag a shot needs

    // Set in the scene.
    float forecMultiplier = 1.6f;
    float kickForce = 1.0f;

    // Set in code.
    bool isShoot = false;
    engine::Vector3 mousePressDownPos, mouseReleasPos, forceTemp, objPos;
    engine::Ref<engine::Rigidbody> rb;
    bool isGoal = false;
    engine::Ref<engine::GameObject> tutorialStep1;

    // The current ball, or none while no ball is in the scene.
    static Ball* Current();

    float KickForce() const { return kickForce; }
    bool IsShoot() const { return isShoot; }
    bool Goal() const { return isGoal; }
    void Goal(bool value) { isGoal = value; }
    engine::Vector3 BallPos() const { return objPos; }

    void Shoot(engine::Vector3 Force);

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

protected:
    void Start() override;
    void Update() override;
};

} // namespace SoccerGame
