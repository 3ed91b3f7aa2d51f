#pragma once
#include "engine/math/RandomGenerator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class GameObject;
class Sprite;
class SpriteRenderer;
} // namespace engine

// A robot vacuum going back and forth along its points through the room forever: it pauses at
// random between legs, takes the look of the way it goes a second before each move, and hums
// as it sets off unless the selected character is in a conversation.
class VacumScript : public engine::MonoBehaviour {
public:
    enum class StateMove : std::int32_t {
        midToEndPosition = 0,
        endToMidPosition = 1,
        midToStartPosition = 2,
        startToMidPosition = 3
    };
    static constexpr float kMoveSeconds = 1.0f;
    static constexpr float kHumVolume = 0.1f;

    // Set in the scene: the route's points (at least two), the vacuum's animator, drawer,
    // picture of the way back and sound.
    std::vector<engine::Ref<engine::GameObject>> positionList;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> vacumRen;
    std::shared_ptr<engine::Sprite> moveBackSpr;
    std::shared_ptr<engine::AudioClip> vacumSfx;

    std::shared_ptr<engine::Sprite> vacumDefaultSpr;
    StateMove currentState = StateMove::startToMidPosition;
    std::int32_t positionIndex = 1;

    void MovePosition();
    void MoveBackPosition();
    void SetDefaultObjectState();
    void WaitTime(float time, std::function<void()> callback);

protected:
    void Start() override;

private:
    // The robot's own draws: when it moves depends on nothing the child does, and must not move
    // the draws of the games opened from the room.
    engine::RandomGenerator random_;
    // Plans the leg to the point: its start after r seconds, drawn in [5, 15), and the move of a
    // second after one more; then `arrived`.
    void Leg(std::function<void()> arrived);
    void LegStart();
    engine::IEnumerator Wait(float time, std::function<void()> callback);
};
