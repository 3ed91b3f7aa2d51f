/*
 * Builds sprites from a texture region and derives their local bounds. Create checks its input
 * first and, on failure, logs an error and returns null, so a sprite it returns has a texture and
 * a positive scale.
 */
#include "engine/graphics/Sprite.h"

#include "engine/core/Debug.h"

#include <sstream>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       uint32_t extrude, SpriteMeshType meshType, Vector4 border) {
    if (!texture) {
        Debug::LogError("Sprite.Create: the texture is missing");
        return nullptr;
    }
    // The region may touch the texture's far edges but not cross them, and it must have an area.
    const bool inside = rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 &&
                        rect.xMax() <= texture->width() && rect.yMax() <= texture->height();
    // bounds() divides by pixelsPerUnit, so zero is refused here.
    if (!inside || pixelsPerUnit <= 0) {
        std::ostringstream message;
        message << "Could not create sprite (" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height
                << ") from a " << texture->width() << "x" << texture->height() << " texture";
        Debug::LogError(message.str());
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    sprite->extrude_ = extrude;
    sprite->meshType_ = meshType;
    sprite->border_ = border;
    return sprite;
}

Bounds Sprite::bounds() const {
    // The pivot is a fraction of the rect and lies at the local origin: 100x50 pixels at 100 per
    // unit with pivot (0, 0) gives size (1, 0.5) and centre (0.5, 0.25).
    const Vector2 size = rect_.size() / pixelsPerUnit_;
    const Vector2 center = Vector2::Scale(Vector2(0.5f, 0.5f) - pivot_, size);
    return Bounds(Vector3(center.x, center.y, 0), Vector3(size.x, size.y, 0.2f));
}

} // namespace engine
