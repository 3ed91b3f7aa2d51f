#pragma once
#include "engine/math/Vector2.h"

#include <memory>

namespace engine {
class Canvas;
class Image;
class Sprite;
} // namespace engine

// The picture of a food that follows the finger while the food is dragged, on the playroom's
// base canvas ("FoodObjectImage" on "BaseCanvas_Playroom").
namespace DragImage {

// The picture placed under the screen point, mapped into the canvas with its world camera.
void Follow(engine::Image* image, const engine::Canvas* canvas, engine::Vector2 screenPoint);
// Shown (with the sprite, taking touches, opaque) or hidden (no touches, clear).
void Show(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite, bool shown);

} // namespace DragImage
