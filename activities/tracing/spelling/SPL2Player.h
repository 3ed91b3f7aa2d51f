#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <memory>

class SPL2GameManager;
class SPL2MapGenerate;
class SPL2UIManager;

namespace engine {
class Animator;
class Rigidbody2D;
class Transform;
} // namespace engine

// The runner's character: runs right on its 2D body to the next stop, lays
// a ground piece, moves the camera on and asks for the next word; at the
// finish it cheers and the game ends.
class SPL2Player : public engine::MonoBehaviour {
public:
    static constexpr float kCameraStep = 20.0f;
    static constexpr float kCameraZ = -10.0f;
    static constexpr std::int32_t kPiecesPerRemoval = 3;

    // Set in the scene.
    engine::Ref<engine::Rigidbody2D> rb;
    float speed = 10.0f;
    engine::Ref<engine::Transform> endPoint;
    engine::Ref<engine::Transform> tempEndPoint;
    engine::Ref<engine::Transform> tempEndCondition;
    engine::Ref<engine::Transform> cameraObject;
    engine::Ref<SPL2MapGenerate> mapScripte;
    engine::Ref<SPL2UIManager> uiManager;
    engine::Ref<SPL2GameManager> gameManager;
    engine::Ref<engine::Animator> character;
    engine::Ref<engine::Animator> characterFx;
    std::shared_ptr<engine::AudioClip> sfx;

    float tempPositionX = 0.0f;
    std::int32_t generateRound = 0;
    bool isMove = false;
    bool isEnd = false;

    engine::Transform* TempEndPoint() const { return tempEndPoint.get(); }
    engine::Transform* TempEndCondition() const { return tempEndCondition.get(); }
    bool IsEnd() const { return isEnd; }

    void StartMove();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Arrived();
    engine::IEnumerator CameraMove();
};
