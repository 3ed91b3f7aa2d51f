#include "engine/render/Rasterizer.h"

#include "engine/graphics/FontFace.h"
#include "engine/graphics/Texture.h"
#include "engine/render/FrameBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int32_t Wrap(int32_t i, int32_t n, bool repeat) {
    if (repeat) {
        i %= n;
        return i < 0 ? i + n : i;
    }
    return std::clamp(i, 0, n - 1);
}

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void Blend(Color32& dst, Color src) {
    const float a = std::clamp(src.a, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    const float keep = 1.0f - a;
    dst.r = ToByte(src.r * a + dst.r / 255.0f * keep);
    dst.g = ToByte(src.g * a + dst.g / 255.0f * keep);
    dst.b = ToByte(src.b * a + dst.b / 255.0f * keep);
    dst.a = ToByte(a + dst.a / 255.0f * keep);
}

Color Mix(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, float wa, float wb, float wc) {
    return {a.color.r * wa + b.color.r * wb + c.color.r * wc, a.color.g * wa + b.color.g * wb + c.color.g * wc,
            a.color.b * wa + b.color.b * wb + c.color.b * wc, a.color.a * wa + b.color.a * wb + c.color.a * wc};
}

bool SameColor(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) {
    return a.color == b.color && b.color == c.color;
}

// Whether an edge from p to q is a top or left edge of a counter-clockwise triangle
// (y upwards): pixels exactly on it belong to this triangle.
bool OwnsEdge(Vector2 p, Vector2 q) {
    const float dx = q.x - p.x, dy = q.y - p.y;
    return dy < 0.0f || (dy == 0.0f && dx > 0.0f);
}

} // namespace

ClipArea ClipArea::Intersect(int32_t left, int32_t bottom, int32_t right, int32_t top) const {
    ClipArea out = *this;
    out.x0 = std::max(x0, left);
    out.y0 = std::max(y0, bottom);
    out.x1 = std::min(x1, right);
    out.y1 = std::min(y1, top);
    return out;
}

SampledImage SampledImage::Of(const Texture& texture) {
    SampledImage image;
    const auto& pixels = texture.pixelData();
    if (pixels.size() != static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height()))
        return image;
    image.texels = pixels.data();
    image.width = texture.width();
    image.height = texture.height();
    image.repeat = texture.wrapMode() == TextureWrapMode::Repeat;
    return image;
}

SampledImage SampledImage::Of(const GlyphBitmap& glyph) {
    SampledImage image;
    if (glyph.coverage.empty()) return image;
    image.coverage = glyph.coverage.data();
    image.width = glyph.width;
    image.height = glyph.height;
    return image;
}

Color SampledImage::Sample(Vector2 uv) const {
    const float tx = uv.x * static_cast<float>(width) - 0.5f;
    const float ty = uv.y * static_cast<float>(height) - 0.5f;
    const float fx0 = std::floor(tx), fy0 = std::floor(ty);
    const float fx = tx - fx0, fy = ty - fy0;
    const int32_t x0 = Wrap(static_cast<int32_t>(fx0), width, repeat);
    const int32_t x1 = Wrap(static_cast<int32_t>(fx0) + 1, width, repeat);
    const int32_t y0 = Wrap(static_cast<int32_t>(fy0), height, repeat);
    const int32_t y1 = Wrap(static_cast<int32_t>(fy0) + 1, height, repeat);
    const float w00 = (1 - fx) * (1 - fy), w10 = fx * (1 - fy), w01 = (1 - fx) * fy, w11 = fx * fy;
    if (coverage) {
        // Rows are stored top first.
        auto at = [&](int32_t x, int32_t y) { return coverage[static_cast<std::size_t>(height - 1 - y) * width + x]; };
        const float a = (at(x0, y0) * w00 + at(x1, y0) * w10 + at(x0, y1) * w01 + at(x1, y1) * w11) / 255.0f;
        return {1.0f, 1.0f, 1.0f, a};
    }
    auto at = [&](int32_t x, int32_t y) -> const Color32& { return texels[static_cast<std::size_t>(y) * width + x]; };
    const Color32 &p00 = at(x0, y0), &p10 = at(x1, y0), &p01 = at(x0, y1), &p11 = at(x1, y1);
    auto mix = [&](std::uint8_t Color32::*channel) {
        return (p00.*channel * w00 + p10.*channel * w10 + p01.*channel * w01 + p11.*channel * w11) / 255.0f;
    };
    return {mix(&Color32::r), mix(&Color32::g), mix(&Color32::b), mix(&Color32::a)};
}

template <typename Pixel>
void Rasterizer::Fill(const RenderVertex& a, const RenderVertex& b0, const RenderVertex& c0, const ClipArea& clip,
                      Pixel pixel) {
    Vector2 pa{a.position.x, a.position.y}, pb{b0.position.x, b0.position.y}, pc{c0.position.x, c0.position.y};
    const RenderVertex* b = &b0;
    const RenderVertex* c = &c0;
    float area = (pb.x - pa.x) * (pc.y - pa.y) - (pb.y - pa.y) * (pc.x - pa.x);
    if (!(std::fabs(area) > 1e-12f)) return;
    if (area < 0) {
        std::swap(pb, pc);
        std::swap(b, c);
        area = -area;
    }
    const ClipArea box = clip.Intersect(0, 0, target_.width(), target_.height());
    const int32_t x0 = std::max(box.x0, static_cast<int32_t>(std::floor(std::min({pa.x, pb.x, pc.x}))));
    const int32_t x1 = std::min(box.x1, static_cast<int32_t>(std::ceil(std::max({pa.x, pb.x, pc.x}))) + 1);
    const int32_t y0 = std::max(box.y0, static_cast<int32_t>(std::floor(std::min({pa.y, pb.y, pc.y}))));
    const int32_t y1 = std::min(box.y1, static_cast<int32_t>(std::ceil(std::max({pa.y, pb.y, pc.y}))) + 1);
    if (x0 >= x1 || y0 >= y1) return;

    // Edge functions: positive inside a counter-clockwise triangle; each is the weight
    // of the vertex opposite its edge times the area.
    struct Edge {
        float dx, dy, c;
        bool owned;
        float At(float x, float y) const { return dy * x - dx * y + c; }
    };
    // (q − p) × (point − p), written as dy·x − dx·y + c. The coefficients come from the
    // endpoints in one fixed order, so that the two triangles sharing an edge compute
    // exactly opposite values on it.
    auto edge = [](Vector2 p, Vector2 q) {
        const bool flip = q.x < p.x || (q.x == p.x && q.y < p.y);
        const Vector2 s = flip ? q : p, t = flip ? p : q;
        const float dx = t.x - s.x, dy = t.y - s.y;
        Edge e{-dx, -dy, dy * s.x - dx * s.y, OwnsEdge(p, q)};
        if (flip) e = {-e.dx, -e.dy, -e.c, e.owned};
        return e;
    };
    const Edge ea = edge(pb, pc), eb = edge(pc, pa), ec = edge(pa, pb);
    const float inv = 1.0f / area;
    const std::uint8_t* mask = clip.mask ? clip.mask->data() : nullptr;
    for (int32_t y = y0; y < y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        for (int32_t x = x0; x < x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float wa = ea.At(px, py), wb = eb.At(px, py), wc = ec.At(px, py);
            if (wa < 0 || wb < 0 || wc < 0) continue;
            if ((wa == 0 && !ea.owned) || (wb == 0 && !eb.owned) || (wc == 0 && !ec.owned)) continue;
            if (mask && !mask[static_cast<std::size_t>(y) * target_.width() + x]) continue;
            pixel(x, y, wa * inv, wb * inv, wc * inv, *b, *c);
        }
    }
}

void Rasterizer::Draw(std::span<const RenderVertex> triangles, const SampledImage* image, const ClipArea& clip) {
    if (clip.Empty()) return;
    const bool textured = image && image->Valid();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const RenderVertex& a = triangles[i];
        const bool uniform = SameColor(a, triangles[i + 1], triangles[i + 2]);
        if (!textured && uniform && a.color.a <= 0.0f) continue;
        Fill(a, triangles[i + 1], triangles[i + 2], clip,
             [&](int32_t x, int32_t y, float wa, float wb, float wc, const RenderVertex& b, const RenderVertex& c) {
                 Color color = uniform ? a.color : Mix(a, b, c, wa, wb, wc);
                 if (textured) {
                     const Vector2 uv{a.uv.x * wa + b.uv.x * wb + c.uv.x * wc, a.uv.y * wa + b.uv.y * wb + c.uv.y * wc};
                     const Color texel = image->Sample(uv);
                     color = {color.r * texel.r, color.g * texel.g, color.b * texel.b, color.a * texel.a};
                 }
                 Blend(target_.At(x, y), color);
             });
    }
}

void Rasterizer::Cover(std::span<const RenderVertex> triangles, const SampledImage* image, const ClipArea& clip,
                       std::vector<std::uint8_t>& mask) {
    if (clip.Empty()) return;
    const bool textured = image && image->Valid();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const RenderVertex& a = triangles[i];
        Fill(a, triangles[i + 1], triangles[i + 2], clip,
             [&](int32_t x, int32_t y, float wa, float wb, float wc, const RenderVertex& b, const RenderVertex& c) {
                 if (textured) {
                     const Vector2 uv{a.uv.x * wa + b.uv.x * wb + c.uv.x * wc, a.uv.y * wa + b.uv.y * wb + c.uv.y * wc};
                     if (image->Sample(uv).a <= 0.001f) return;
                 }
                 mask[static_cast<std::size_t>(y) * target_.width() + x] = 1;
             });
    }
}

void Rasterizer::DrawDepthTested(std::span<const RenderVertex> triangles, const ClipArea& clip) {
    if (clip.Empty()) return;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const RenderVertex& a = triangles[i];
        const Color32 color(a.color);
        Fill(a, triangles[i + 1], triangles[i + 2], clip,
             [&](int32_t x, int32_t y, float wa, float wb, float wc, const RenderVertex& b, const RenderVertex& c) {
                 const float z = a.position.z * wa + b.position.z * wb + c.position.z * wc;
                 float& depth = target_.DepthAt(x, y);
                 if (!(z < depth)) return;
                 depth = z;
                 target_.At(x, y) = color;
             });
    }
}

} // namespace engine
