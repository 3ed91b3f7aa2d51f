/*
 * Works out the box a sprite covers, first in the object's space from draw mode, pivot and flips,
 * then in the world through WorldBounds.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"

namespace engine {

SpriteRenderer::SpriteRenderer() { sharedMaterial(std::make_shared<Material>("Sprites/Default")); }

void SpriteRenderer::sprite(std::shared_ptr<Sprite> value) {
    Announce(sprite_, std::move(value));
    // Runs after sprite_ is replaced, so the size comes from the new sprite; clearing the sprite
    // keeps the last size.
    if (sprite_ && drawMode_ == SpriteDrawMode::Simple) Announce(size_, Vector2(sprite_->bounds().size()));
}

Bounds SpriteRenderer::localBounds() const {
    if (!sprite_) return Bounds();
    Bounds box = sprite_->bounds();
    if (drawMode_ != SpriteDrawMode::Simple) {
        // The pivot keeps its relative place in the resized box.
        const Vector2 pivot{sprite_->pivot().x / sprite_->rect().width, sprite_->pivot().y / sprite_->rect().height};
        // For example, pivot (0, 0) with size (4, 2) puts the centre at (2, 1).
        const Vector2 centre = Vector2::Scale(Vector2(0.5f, 0.5f) - pivot, size_);
        box = Bounds({centre.x, centre.y, 0.0f}, {size_.x, size_.y, box.size().z});
    }
    Vector3 centre = box.center();
    // The pivot is the origin, so negating the centre mirrors the box about it.
    if (flipX_) centre.x = -centre.x;
    if (flipY_) centre.y = -centre.y;
    box.center(centre);
    return box;
}

Bounds SpriteRenderer::bounds() const {
    return WorldBounds(localBounds()); // no sprite: the plain renderer's point
}

} // namespace engine
