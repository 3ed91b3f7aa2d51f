#include "foundation/utility/ConvertExtensions.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

#include <stdexcept>
#include <utility>

namespace ConvertExtensions {

std::shared_ptr<engine::Sprite> ToSprite(std::shared_ptr<engine::Texture2D> texture) {
    if (!texture) throw std::invalid_argument("ToSprite: texture is null");
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return ToSprite(std::move(texture), whole, {0.5f, 0.5f}, 100.0f);
}

std::shared_ptr<engine::Sprite> ToSprite(std::shared_ptr<engine::Texture2D> texture, engine::Rect rect,
                                         engine::Vector2 pivot, float pixelsPerUnit) {
    return engine::Sprite::Create(std::move(texture), rect, pivot, pixelsPerUnit);
}

} // namespace ConvertExtensions
