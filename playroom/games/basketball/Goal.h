#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/PhysicsMessages.h"

#include <cstdint>
#include <memory>

class ResultParticleManage;
namespace engine {
class AudioClip;
class Camera;
class GameObject;
class ParticleSystem;
class RectTransform;
class Text;
} // namespace engine

namespace Basketball {

class BallBoyController;
class BasketballBoard;
class BonusTime;
class Basketball;

// The trigger in the hoop: every entry of the ball is a goal, worth 2 in bonus time and 1
// otherwise; after 1.5 s the board jumps and the ball boy goes for the ball.
class Goal : public engine::MonoBehaviour, public engine::ITriggerHandler {
public:
    static constexpr float kAfterGoal = 1.5f;
    static constexpr float kFetchY = 0.69f; // the ball boy's height above the floor

    // Set in the scene.
    engine::Ref<BonusTime> bonusTime;
    engine::Ref<engine::Text> textPopup;
    engine::Ref<engine::ParticleSystem> effect;
    std::shared_ptr<engine::AudioClip> hitNetSFX, goalSFX, goodJobSFX;
    engine::Ref<ResultParticleManage> resultParticleManage;
    engine::Ref<Basketball> basketball;
    engine::Ref<BallBoyController> ballBoy;
    engine::Ref<BasketballBoard> basketballBoard;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::RectTransform> parentRectTransform, rectTransform, rectTransform2;
    float OffsetCharacterWidth = 3.0f, OffsetCharacterHeight = 3.0f;
    float OffsetCharacterWidth2 = 3.0f, OffsetCharacterHeight2 = 3.0f;

    // Set in code.
    std::int32_t goalCount = 0;
    bool isGoal = false;

    std::int32_t GoalCount() const { return goalCount; }
    void GoalCount(std::int32_t value) { goalCount = value; }
    bool GetGoalStatus() const { return isGoal; }
    void GetGoalStatus(bool value) { isGoal = value; }

    void ResetScore();
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Update() override;
};

} // namespace Basketball
