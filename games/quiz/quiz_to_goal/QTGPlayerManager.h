#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

// The poses of the player's racer, through the animator of the racer it was given.
class QTGPlayerManager : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> anim;

    // Takes the racer's animator.
    void SetupCharacter(engine::GameObject* character);
    void Idle();
    void Run();
    void Action();
    void VictoryRacing();
    void VictoryPose();
    void Smile();
    void Sad();
    void Cry();
};
