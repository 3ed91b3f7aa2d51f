#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/RandomGenerator.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"

#include <cstdint>
#include <memory>

namespace Zerezore3V {

// A figure in the room's background that walks on its own between two points: it waits 5 to
// 19 seconds, walks there in 3 seconds facing the way it goes, turns to the room and waits
// again, alternating its targets.
class GreekCharacter : public engine::MonoBehaviour {
public:
    static constexpr int kMinWait = 5, kMaxWait = 19;
    static constexpr float kWalkSeconds = 3.0f;
    static constexpr float kFaceRight = 90.0f, kFaceLeft = 270.0f, kFaceRoom = 180.0f;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> startMovePostion;
    engine::Ref<engine::Transform> endMovePostion;
    engine::Ref<engine::Transform> currentTrans;
    bool isMove = false;
    bool move = false;
    bool isClick = false;
    bool isInterac = false;

    // After `delay` seconds, a walk to the current target; nothing once isClick is set.
    void MoveToPostion(int32_t delay);
    // From its animation clips.
    void OnInteractionLoopEnd(int32_t count);
    void PlaySound(std::shared_ptr<engine::AudioClip> clip);

protected:
    void Awake() override;
    void Start() override;

private:
    int32_t RandomWait();
    engine::IEnumerator WalkAfter(float delay);
    void WalkStart();
    void Arrive();
    void Face(float yaw, const char* trigger);

    // Draws of its own from a fixed seed: the figure takes nothing from the shared sequence nor
    // from the seeds of the generators the room makes, which seeded runs replay.
    static constexpr int kSeed = 5;
    engine::RandomGenerator random_{kSeed};
};

} // namespace Zerezore3V
