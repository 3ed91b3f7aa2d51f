/*
 * Resamples the source to the target's size, after switching drawing to that target, even a null
 * one.
 */
#include "engine/graphics/Graphics.h"

namespace engine {

void Graphics::Blit(const Texture& source, const std::shared_ptr<RenderTexture>& target) {
    RenderTexture::active(target);
    if (!target) return;
    target->pixels() = ScalePixels(source.pixelData(), source.width(), source.height(), target->width(), target->height());
}

} // namespace engine
