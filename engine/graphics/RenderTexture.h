#pragma once
#include "engine/graphics/Texture.h"

#include <cstdint>
#include <memory>

namespace engine {

enum class RenderTextureFormat { ARGB32, Default, DefaultHDR, RGB565, ARGBHalf, Depth };

// A render target: a sized pixel buffer that blits and cameras draw into and
// ReadPixels reads from. The depth buffer is only a number of bits (0, 16, 24 or
// 32; other values round up to the next of these, above 24 to 32).
class RenderTexture : public Texture {
public:
    RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format = RenderTextureFormat::Default);

    int32_t depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    bool IsCreated() const { return created_; }
    // Creating is implicit on first use; these mark it as the device would.
    bool Create();
    void Release();

    // A target of this description from the pool of released ones, or a new one.
    static std::shared_ptr<RenderTexture> GetTemporary(int32_t width, int32_t height, int32_t depth = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::Default);
    // Returns the target to the pool; it stays usable (and active) until taken again.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

    // The target drawing goes to; null for the screen.
    static std::shared_ptr<RenderTexture> active();
    static void active(std::shared_ptr<RenderTexture> target);

private:
    friend class Graphics;
    std::vector<Color32>& pixels() {
        PixelsChanged();
        return pixels_;
    }

    int32_t depth_;
    RenderTextureFormat format_;
    bool created_ = false;
};

} // namespace engine
