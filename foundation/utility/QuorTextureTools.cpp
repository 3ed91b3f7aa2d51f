/*
 * Scales a texture by drawing it into a render target and reading the pixels back into a new
 * texture.
 */
#include "foundation/utility/QuorTextureTools.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"

namespace QuorTextureTools {

std::shared_ptr<engine::Texture2D> ResizeTexture2D(const engine::Texture2D& texture, int32_t width, int32_t height) {
    auto target = engine::RenderTexture::GetTemporary(width, height, 32);
    // ReadPixels names no source: it reads the active target, so this must come before it.
    engine::RenderTexture::active(target);
    engine::Graphics::Blit(texture, target);
    auto resized = std::make_shared<engine::Texture2D>(width, height);
    resized->ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    resized->Apply();
    return resized;
}

} // namespace QuorTextureTools
