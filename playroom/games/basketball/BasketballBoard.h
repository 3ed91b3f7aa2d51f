#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {
class GameObject;
} // namespace engine

namespace Basketball {

class FreezeBoard;
class Goal;

// The board with its hoop: after every goal it jumps to a new place in its area, sideways only
// below 4 points, also in depth from 4 on; a frozen board stays put.
class BasketballBoard : public engine::MonoBehaviour {
public:
    static constexpr std::int32_t kDepthFrom = 4;
    static constexpr float kMoveSeconds = 1.0f;

    // Set in the scene.
    engine::Ref<Goal> goal;
    float minX = -2.0f, maxX = 2.0f, minZ = 5.0f, maxZ = 7.0f;
    engine::Ref<FreezeBoard> freezeBoard;

    void RandomPosition(std::int32_t goalCount);
    void MovePosition(engine::GameObject* obj, engine::Vector3 target);
};

} // namespace Basketball
