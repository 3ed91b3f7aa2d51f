#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics3d/MouseOnColliders.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class AudioClip;
class GameObject;
} // namespace engine

namespace Basketball {

class BallBoyController;
class GroundCheck;
class TimerBasketball;
class Tutorial;

// The ball: held, it follows the finger; released, it is thrown towards the board with a force
// that grows with how far the finger ran ahead of it, up and to the side; in flight its own
// gravity pulls it down until the ball boy brings it back.
class Basketball : public engine::MonoBehaviour, public engine::IMouseHandler {
public:
    // Set in the scene.
    float gravity = -9.81f;
    float maxY = 3.0f, maxZ = 3.0f;
    float shootForce = 1.0f, throwForceInXandY = 1.0f, throwForceInZ = 1.0f;
    float forceMovetoMousePos = 10.0f, forceMovetoThrow = 1.0f;
    std::shared_ptr<engine::AudioClip> shootSFX;
    engine::Ref<Tutorial> tutorial;
    engine::Ref<TimerBasketball> timerBasketball;
    engine::Ref<BallBoyController> ballBoy;
    engine::Ref<GroundCheck> ground;
    engine::Ref<engine::GameObject> step1, fingerTutorial;

    // Set in code.
    engine::Vector3 startPoint, _refPosition;
    bool isShoot = false;
    std::int32_t shootedCount = 0;

    bool IsShoot() const { return isShoot; }
    std::int32_t ShootedCount() const { return shootedCount; }

    virtual void UpdateDragPosition();
    virtual void UpdateMouseUpForce();
    engine::Vector3 GetOffsetPosition() const;
    void ResetBasketball(std::function<void()> callback);

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

protected:
    void Start() override;
    void Update() override;

private:
    bool ThrowAllowed() const;
    // Where the pointer meets the plane of the ball.
    engine::Vector3 PointerPoint() const;
    // The ball still, without gravity or force, at its start point.
    void Stop();
};

} // namespace Basketball
