#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine

namespace ArrowPath {

// The board's ground underlay and the four wall strips just outside its
// edges, whose colliders (tagged "Wall") tell when a move leaves the board.
class CheckGroundManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kWallTag = "Wall";

    // Set in the scene: each strip carries a BoxCollider2D, the underlay a SpriteRenderer and one.
    engine::Ref<engine::GameObject> checkTop;
    engine::Ref<engine::GameObject> checkBot;
    engine::Ref<engine::GameObject> checkLeft;
    engine::Ref<engine::GameObject> checkRight;
    engine::Ref<engine::GameObject> tempGround;
    float value_x = 0.0f;
    float value_y = 0.0f;

    // Tiles span from -0.5 to size - 0.5: the underlay covers them and the strips lie beyond.
    void SetGroundPosition(std::int32_t mapX, std::int32_t mapY, bool evenOddX, bool evenOddY);
};

} // namespace ArrowPath
