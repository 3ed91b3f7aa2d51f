#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <memory>

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

namespace ConvertExtensions {

// A sprite over the whole texture, pivot at the centre, 100 pixels per unit.
std::shared_ptr<engine::Sprite> ToSprite(std::shared_ptr<engine::Texture2D> texture);
std::shared_ptr<engine::Sprite> ToSprite(std::shared_ptr<engine::Texture2D> texture, engine::Rect rect,
                                         engine::Vector2 pivot, float pixelsPerUnit);

} // namespace ConvertExtensions
