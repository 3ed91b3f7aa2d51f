/*
 * Sizes and centres the board's underlay and its four border strips from the tile counts, all in
 * one call.
 */
#include "games/maze/arrow_path/CheckGroundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace ArrowPath {
namespace {

// A strip is 1 thick, so a centre at -1.02 puts its near edge at -0.52, just clear of the tiles'
// edge at -0.5.
constexpr float kEdge = 1.02f;
constexpr float kMargin = 0.02f;

void PlaceStrip(const engine::Ref<engine::GameObject>& strip, engine::Vector3 at, engine::Vector2 size) {
    if (!strip) return;
    strip->transform()->position(at);
    if (auto* box = strip->GetComponent<engine::BoxCollider2D>()) box->size(size);
    if (auto* renderer = strip->GetComponent<engine::SpriteRenderer>()) renderer->size(size);
}

} // namespace

// The flags must be true for an even count, since the halving drops the remainder: 5 tiles give
// centre 2, while 4 give 2 - 0.5 = 1.5, the middle of -0.5 to 3.5.
void CheckGroundManager::SetGroundPosition(std::int32_t mapX, std::int32_t mapY, bool evenOddX, bool evenOddY) {
    value_x = evenOddX ? 0.5f : 0.0f;
    value_y = evenOddY ? 0.5f : 0.0f;
    const float x = static_cast<float>(mapX / 2) - value_x;
    const float y = static_cast<float>(mapY / 2) - value_y;
    const auto width = static_cast<float>(mapX);
    const auto height = static_cast<float>(mapY);
    PlaceStrip(tempGround, {x, y, 0.0f}, {width + kMargin, height + kMargin});
    PlaceStrip(checkBot, {x, -kEdge, 0.0f}, {width, 1.0f});
    PlaceStrip(checkTop, {x, height, 0.0f}, {width, 1.0f});
    PlaceStrip(checkLeft, {-kEdge, y, 0.0f}, {1.0f, height});
    PlaceStrip(checkRight, {width + kMargin, y, 0.0f}, {1.0f, height});
}

} // namespace ArrowPath
