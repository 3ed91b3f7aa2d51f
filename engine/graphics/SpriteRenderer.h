#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/graphics/Renderer.h"

#include <memory>

namespace engine {

class Sprite;

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

// Draws a sprite in the world, as data. In simple mode the sprite has its own
// size (world units = pixels ÷ pixels per unit) around its pivot; sliced and
// tiled modes draw it at `size`, the pivot at the same relative place.
// Flipping mirrors it about its pivot.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    // In simple mode, size follows the sprite.
    void sprite(std::shared_ptr<Sprite> value);
    Color color() const { return color_; }
    void color(Color value) { Announce(color_, value); }
    bool flipX() const { return flipX_; }
    void flipX(bool value) { Announce(flipX_, value); }
    bool flipY() const { return flipY_; }
    void flipY(bool value) { Announce(flipY_, value); }
    SpriteDrawMode drawMode() const { return drawMode_; }
    void drawMode(SpriteDrawMode value) { Announce(drawMode_, value); }
    Vector2 size() const { return size_; }
    void size(Vector2 value) { Announce(size_, value); }

    // The drawn box, transformed to the world (axis-aligned around the transformed corners).
    Bounds bounds() const override;
    // The drawn box in the object's own space.
    Bounds localBounds() const;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_;
};

} // namespace engine
