#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/media/components/Animator.h"
#include "engine/physics3d/PhysicsMessages.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace WordWalk {

// The player marker on the track: the chosen mascot model under its holder,
// its animations and turns, and the track triggers it walks through.
class Player : public engine::MonoBehaviour, public engine::ITriggerHandler {
public:
    static constexpr std::size_t kCharacters = 4;
    static constexpr float kTurnDegrees = 45.0f;

    engine::Ref<engine::Transform> characterTrf;     // set in the scene: the model's holder
    std::vector<engine::ObjectTemplate> characterPf; // set in the scene, in character order
    engine::Ref<engine::Animator> anim;
    std::int32_t reachCount = 0;
    engine::Ref<engine::GameObject> selectionCharacter;
    std::array<engine::Ref<engine::GameObject>, kCharacters> activeCharacter{};
    engine::Vector3 originalCharacterEuler;
    bool IsReached = false;
    // The name of each trigger the player walks into (the controller's staging).
    std::function<void(const std::string& trigger)> onTrigger;

    void SetActiveCharacter(std::int32_t index);
    // Keeps the chosen model only (the stored choice when none is chosen yet).
    void RemoveCharacterInactive();
    void AnimationRun(bool run);
    void AnimationAttack();
    void AnimationLose();
    void AnimationStart();
    void TurnLeft();
    void TurnRight();
    void ResetRotation();
    // The model's holder under the player, or left beside it, keeping its place.
    void AttachCharacterToPlayer();
    void ReleaseCharacterFromPlayer();

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;

private:
    void Turn(float degrees);
};

} // namespace WordWalk
