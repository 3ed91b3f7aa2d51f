#pragma once
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Texture;

// A graphic that shows a texture, or the part of it uvRect selects
// (normalised texture coordinates).
class RawImage : public MaskableGraphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void texture(std::shared_ptr<Texture> value);
    Rect uvRect() const { return uvRect_; }
    void uvRect(Rect value);

    std::shared_ptr<Texture> mainTexture() const override { return texture_; }
    // Anchors collapsed to the lower anchor and the size set to the texture's part in pixels.
    void SetNativeSize() override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
