#pragma once
#include <cstdint>
#include <memory>

namespace engine {
class Texture2D;
}

namespace QuorTextureTools {

// A new texture of the given size showing the whole source scaled, drawn
// through a temporary render target (which stays the active one afterwards).
std::shared_ptr<engine::Texture2D> ResizeTexture2D(const engine::Texture2D& texture, int32_t width, int32_t height);

} // namespace QuorTextureTools
