#pragma once
#include "engine/core/Behaviour.h"
#include "engine/graphics/Spline.h"

#include <memory>

namespace engine {

class Sprite;
class Texture2D;

// The look of sprite shapes, shared by the controllers that use it: the
// texture that fills the inside and the sprite laid along the edge.
class SpriteShape {
public:
    const std::shared_ptr<Texture2D>& fillTexture() const { return fillTexture_; }
    void fillTexture(std::shared_ptr<Texture2D> value) { fillTexture_ = std::move(value); }
    const std::shared_ptr<Sprite>& edgeSprite() const { return edgeSprite_; }
    void edgeSprite(std::shared_ptr<Sprite> value) { edgeSprite_ = std::move(value); }

private:
    std::shared_ptr<Texture2D> fillTexture_;
    std::shared_ptr<Sprite> edgeSprite_;
};

// A shape along a spline with a shape profile, kept as data: nothing is drawn.
class SpriteShapeController : public Behaviour {
public:
    Spline& spline() { return spline_; }
    const Spline& spline() const { return spline_; }
    // The profile; null until one is set.
    const std::shared_ptr<SpriteShape>& spriteShape() const { return spriteShape_; }
    void spriteShape(std::shared_ptr<SpriteShape> value) { spriteShape_ = std::move(value); }

private:
    Spline spline_;
    std::shared_ptr<SpriteShape> spriteShape_;
};

} // namespace engine
