#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <climits>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class FrameBuffer;
class Texture;
struct GlyphBitmap;

// One corner of a drawn triangle: its place in screen pixels (z: the distance in
// front of the camera, for depth tests), its texture coordinates (0 to 1 across the
// picture, v upwards) and its colour.
struct RenderVertex {
    Vector3 position;
    Vector2 uv;
    Color color = Color::white();
};

// Where a draw may change pixels: the pixel rectangle [x0, x1) × [y0, y1) and, when
// set, the pixels of a mask of the frame's size that are not 0.
struct ClipArea {
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t x1 = INT_MAX;
    int32_t y1 = INT_MAX;
    const std::vector<std::uint8_t>* mask = nullptr;

    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    ClipArea Intersect(int32_t left, int32_t bottom, int32_t right, int32_t top) const;
};

// A picture triangles sample with bilinear filtering: a texture's RGBA texels
// (bottom row first), or a glyph's coverage (top row first), which reads as white
// with that alpha.
struct SampledImage {
    const Color32* texels = nullptr;
    const std::uint8_t* coverage = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    bool repeat = false;

    static SampledImage Of(const Texture& texture);
    static SampledImage Of(const GlyphBitmap& glyph);
    bool Valid() const { return width > 0 && height > 0 && (texels || coverage); }
    Color Sample(Vector2 uv) const;
};

// Fills triangles into a frame buffer, three vertices a triangle. A pixel belongs to
// a triangle when its centre lies inside (on a shared edge, to one of the two only),
// so that neighbouring triangles never blend a pixel twice.
class Rasterizer {
public:
    explicit Rasterizer(FrameBuffer& target) : target_(target) {}

    // Blends the picture's colour times the vertices' colour over the pixels, straight
    // alpha (no picture: the vertices' colour alone).
    void Draw(std::span<const RenderVertex> triangles, const SampledImage* image, const ClipArea& clip);
    // Sets the mask's pixels that the triangles cover with some alpha to 1.
    void Cover(std::span<const RenderVertex> triangles, const SampledImage* image, const ClipArea& clip,
               std::vector<std::uint8_t>& mask);
    // Writes the vertices' colour, unblended, where the triangle is nearer than the depth
    // already there, and keeps its depth.
    void DrawDepthTested(std::span<const RenderVertex> triangles, const ClipArea& clip);

private:
    template <typename Pixel>
    void Fill(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, const ClipArea& clip, Pixel pixel);

    FrameBuffer& target_;
};

} // namespace engine
