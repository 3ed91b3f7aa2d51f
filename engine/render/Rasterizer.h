#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <climits>
#include <optional>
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
    // Whether the two rectangles share a pixel (masks aside).
    bool Overlaps(const ClipArea& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    // Whether every pixel of the other rectangle lies in this one (masks aside).
    bool Holds(const ClipArea& o) const { return x0 <= o.x0 && y0 <= o.y0 && x1 >= o.x1 && y1 >= o.y1; }
    ClipArea Intersect(int32_t left, int32_t bottom, int32_t right, int32_t top) const;
};

// A picture triangles sample with bilinear filtering: a texture's RGBA texels, bottom
// row first.
struct SampledImage {
    const Color32* texels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    bool repeat = false;
    // The texture's pixel version when it was taken (Texture::pixelVersion).
    uint64_t version = 0;
    // Whether every texel has full alpha (Texture::Opaque).
    bool opaque = false;
    // The largest rectangle of texels at full alpha (Texture::OpaqueBlock).
    ClipArea opaqueBlock{0, 0, 0, 0};

    static SampledImage Of(const Texture& texture);
    bool Valid() const { return width > 0 && height > 0 && texels; }
    Color Sample(Vector2 uv) const;
    // The one colour of a small picture whose texels all have it (so that it draws as a
    // plain colour); none for any other.
    std::optional<Color32> OneColour() const;
};

// A key of the triangles' bytes: what a recorded draw's key holds of its vertices.
uint64_t TrianglesKey(std::span<const RenderVertex> triangles);

// Fills triangles into a frame buffer, three vertices a triangle. A pixel belongs to
// a triangle when its centre lies inside (on a shared edge, to one of the two only),
// so that neighbouring triangles never blend a pixel twice. Only the pixels inside the
// frame buffer's limit change; while it records, each draw notes what it would draw
// instead (FrameBuffer::Record), and a plain draw (not a mask's or a depth-tested one)
// leaves alone the pixels that later draws paint over whole (FrameBuffer::Hidden).
class Rasterizer {
public:
    explicit Rasterizer(FrameBuffer& target) : target_(target) {}

    // Blends the picture's colour times the vertices' colour over the pixels, straight
    // alpha (no picture: the vertices' colour alone). A picture in one colour with its
    // channels within 0 to 1 is sampled and blended in whole numbers (DrawTexturedSpan),
    // the rest in floating point, with SampledImage::Sample.
    // While recording, `trianglesKey` (TrianglesKey of the same triangles, 0: found here)
    // spares hashing them again for a caller that keeps them from frame to frame.
    void Draw(std::span<const RenderVertex> triangles, const SampledImage* image, const ClipArea& clip,
              uint64_t trianglesKey = 0);
    // Sets the mask's pixels that the triangles cover with some alpha to 1.
    void Cover(std::span<const RenderVertex> triangles, const SampledImage* image, const ClipArea& clip,
               std::vector<std::uint8_t>& mask);
    // Blends a glyph's coverage, pixel for pixel, in the colour: its top-left pixel's left
    // edge at `left`, its top row just below the pixel row `top`.
    void DrawGlyph(const GlyphBitmap& glyph, int32_t left, int32_t top, Color color, const ClipArea& clip);
    // Writes the vertices' colour, unblended, where the triangle is nearer than the depth
    // already there, and keeps its depth. Under a perspective the depth between the corners
    // is found from its reciprocal, which is what changes linearly across the screen.
    void DrawDepthTested(std::span<const RenderVertex> triangles, const ClipArea& clip, bool perspective);

private:
    // The three vertices' weights at a pixel centre.
    struct Weights {
        float a, b, c;
        Weights operator+(Weights d) const { return {a + d.a, b + d.b, c + d.c}; }
    };
    // Calls span(y, from, to, weights at from, their step along x, b, c) for each row's run
    // of pixels [from, to) inside the triangle and the clip rectangle (not its mask); b and
    // c are the other two vertices in the order the weights give them. Rows whose pixels
    // within the triangle's bounds one of `hidden` holds are passed over.
    template <typename Span>
    void Fill(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, const ClipArea& clip, Span span,
              std::span<const ClipArea> hidden = {});

    FrameBuffer& target_;
};

} // namespace engine
