#pragma once
#include "engine/graphics/Texture2D.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

enum class SpriteMeshType { FullRect, Tight };

// A rectangle of a texture shown as a picture: in pixels of the texture (from its
// lower-left corner), with a pivot (normalised to the rectangle) and a scale of
// pixels per world unit. Create takes the pivot normalised to the rectangle;
// pivot() reports it in pixels from the rectangle's lower-left corner, as
// engines of this kind do.
class Sprite {
public:
    // Null, with an error logged, when there is no texture or the rectangle is empty
    // or does not lie within the texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f, uint32_t extrude = 0,
                                          SpriteMeshType meshType = SpriteMeshType::Tight, Vector4 border = {});

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    // Where the sprite sits in its texture; the rectangle itself, as sprites are not packed.
    Rect textureRect() const { return rect_; }
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Left, bottom, right, top borders in pixels, for sliced drawing.
    Vector4 border() const { return border_; }
    SpriteMeshType meshType() const { return meshType_; }
    uint32_t extrude() const { return extrude_; }
    // In world units around the pivot; 0.2 deep, as sprites are.
    Bounds bounds() const;

private:
    Sprite() = default;

    std::string name_;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
    SpriteMeshType meshType_ = SpriteMeshType::Tight;
    uint32_t extrude_ = 0;
};

} // namespace engine
