#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// Lays the runner's ground: each piece 30 beyond the last.
class SPL2MapGenerate : public engine::MonoBehaviour {
public:
    static constexpr float kPieceStep = 30.0f;
    static constexpr float kGroundY = -5.0f;

    engine::ObjectTemplate ground; // set in the scene
    engine::Ref<engine::Transform> groundParent;
    std::vector<engine::Ref<engine::GameObject>> groundCloneList;
    float tempPositionX = 0.0f;

    void GroundGenerate();
    // Removes the oldest piece.
    void RemoveOldest();
};
