#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

class LRMoveObject;

// The guide finger that shows the first way to drag, and the marker on the goal.
class LRAddFinger : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> finger;
    engine::Ref<engine::GameObject> fingerEnd;
    engine::Ref<engine::Animator> fingerAnimator;
    engine::Ref<LRMoveObject> moveObj;

    engine::GameObject* Finger() const { return finger.get(); }
    engine::GameObject* FingerEnd() const { return fingerEnd.get(); }
    // Sets "isLeft", "isRight", "isUp" for the first open side of the head's cell, else "isDown".
    void SetFingerDirection();
};
