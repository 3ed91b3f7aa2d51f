#include "engine/render/Rasterizer.h"

#include "engine/graphics/FontFace.h"
#include "engine/graphics/Texture.h"
#include "engine/render/DrawList.h"
#include "engine/render/FillPixels.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/TexturedSpan.h"
#include "engine/render/TintedBlend.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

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

// The same blend as Blend, for a colour already in whole numbers.
void BlendBytes(Color32& dst, Color32 src) {
    if (src.a == 255) {
        dst = src;
        return;
    }
    const int a = src.a, keep = 255 - a;
    auto mix = [&](int s, int d) { return static_cast<std::uint8_t>((s * a + d * keep + 127) / 255); };
    dst.r = mix(src.r, dst.r);
    dst.g = mix(src.g, dst.g);
    dst.b = mix(src.b, dst.b);
    dst.a = static_cast<std::uint8_t>(a + (dst.a * keep + 127) / 255);
}

// BlendBytes over a run of pixels, written so that the compiler blends several at once: every
// byte becomes (add + byte × (255 − alpha)) / 255, with the colour's own part in `add` (the
// alpha's, 255 × alpha, gives alpha + its share of the old alpha). The sums fit 16 bits.
void BlendRun(Color32* pixels, int32_t n, Color32 src) {
    static_assert(sizeof(Color32) == 4);
    const uint16_t a = src.a, keep = 255 - src.a;
    uint16_t add[16];
    for (int k = 0; k < 16; k += 4) {
        add[k] = static_cast<uint16_t>(src.r * a + 127);
        add[k + 1] = static_cast<uint16_t>(src.g * a + 127);
        add[k + 2] = static_cast<uint16_t>(src.b * a + 127);
        add[k + 3] = static_cast<uint16_t>(255 * a + 127);
    }
    auto* bytes = reinterpret_cast<std::uint8_t*>(pixels);
    int32_t i = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint8_t* q = bytes + 4 * static_cast<std::size_t>(i);
        for (int k = 0; k < 16; ++k) {
            const uint16_t sum = static_cast<uint16_t>(add[k] + q[k] * keep);
            q[k] = static_cast<std::uint8_t>(sum / 255);
        }
    }
    for (; i < n; ++i) BlendBytes(pixels[i], src);
}

// The blend of BlendBytes for a colour whose alpha each pixel takes times its coverage
// (rounded to the nearest step), over a run of n pixels; a pixel whose `allowed` byte is 0 is
// left alone when there is a mask. Four pixels at a time, each channel in 16 bits: a channel
// becomes (colour × a + byte × (255 − a) + 127) / 255 (the alpha's colour counting as 255),
// which leaves a clear pixel as it was and gives an opaque one the colour, as BlendBytes does.
// The sums fit 16 bits, and / 255 is taken as (x + 1 + (x >> 8)) >> 8, exact below 65,535.
[[gnu::target_clones("avx2", "default")]] void BlendCoverageRun(Color32* pixels, const std::uint8_t* coverage,
                                                                const std::uint8_t* allowed, int32_t n, Color32 ink) {
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    using Wide = uint16_t __attribute__((vector_size(32)));
    const Bytes spread = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
    const Wide colour = {ink.r, ink.g, ink.b, 255, ink.r, ink.g, ink.b, 255,
                         ink.r, ink.g, ink.b, 255, ink.r, ink.g, ink.b, 255};
    Wide alpha;
    for (int k = 0; k < 16; ++k) alpha[k] = ink.a;
    // In place: a vector passed by value would take another form without AVX.
    auto div255 = [](Wide& x) { x = (x + 1 + (x >> 8)) >> 8; };
    auto four = [&](std::uint8_t* q, const std::uint8_t* c, const std::uint8_t* m) {
        Bytes cover{}, shown{}, below;
        std::memcpy(&cover, c, 4);
        std::memcpy(&below, q, sizeof below);
        Wide a = alpha * __builtin_convertvector(__builtin_shuffle(cover, spread), Wide) + 127;
        div255(a);
        if (m) {
            std::memcpy(&shown, m, 4);
            a = __builtin_convertvector(__builtin_shuffle(shown, spread), Wide) != 0 ? a : 0;
        }
        Wide out = colour * a + __builtin_convertvector(below, Wide) * (255 - a) + 127;
        div255(out);
        const Bytes bytes = __builtin_convertvector(out, Bytes);
        std::memcpy(q, &bytes, sizeof bytes);
    };
    auto* bytes = reinterpret_cast<std::uint8_t*>(pixels);
    int32_t i = 0;
    for (; i + 4 <= n; i += 4)
        four(bytes + 4 * static_cast<std::size_t>(i), coverage + i, allowed ? allowed + i : nullptr);
    if (i == n) return;
    // The last pixels through the same four-pixel step, the missing ones uncovered.
    std::uint8_t q[16] = {}, c[4] = {}, m[4] = {};
    const int32_t rest = n - i;
    std::memcpy(q, pixels + i, 4 * static_cast<std::size_t>(rest));
    std::memcpy(c, coverage + i, static_cast<std::size_t>(rest));
    if (allowed) std::memcpy(m, allowed + i, static_cast<std::size_t>(rest));
    four(q, c, allowed ? m : nullptr);
    std::memcpy(static_cast<void*>(pixels + i), q, 4 * static_cast<std::size_t>(rest));
}

Color Mix(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, float wa, float wb, float wc) {
    return {a.color.r * wa + b.color.r * wb + c.color.r * wc, a.color.g * wa + b.color.g * wb + c.color.g * wc,
            a.color.b * wa + b.color.b * wb + c.color.b * wc, a.color.a * wa + b.color.a * wb + c.color.a * wc};
}

bool SameColor(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) {
    return a.color == b.color && b.color == c.color;
}

// Whether an edge from p to q is a left or bottom edge of a counter-clockwise triangle
// (y upwards): pixels exactly on it belong to this triangle, and to neither neighbour
// that shares one of its other edges.
bool OwnsEdge(Vector2 p, Vector2 q) {
    const float dx = q.x - p.x, dy = q.y - p.y;
    return dy < 0.0f || (dy == 0.0f && dx > 0.0f);
}

// The pixels whose centres lie inside the triangles' bounds (or on them), inside the box.
ClipArea Reach(std::span<const RenderVertex> triangles, const ClipArea& box) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const RenderVertex& v : triangles) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1))) return box;
    auto bound = [](float v, int32_t lo, int32_t hi) {
        return static_cast<int32_t>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
    };
    return {bound(std::ceil(x0 - 0.5f), box.x0, box.x1), bound(std::ceil(y0 - 0.5f), box.y0, box.y1),
            bound(std::floor(x1 - 0.5f) + 1, box.x0, box.x1), bound(std::floor(y1 - 0.5f) + 1, box.y0, box.y1)};
}

// The screen rectangle around the two triangles at `t`: left, bottom, right, top.
std::array<float, 4> QuadBounds(const RenderVertex* t) {
    std::array<float, 4> bounds{t[0].position.x, t[0].position.y, t[0].position.x, t[0].position.y};
    for (int k = 1; k < 6; ++k) {
        bounds[0] = std::min(bounds[0], t[k].position.x);
        bounds[1] = std::min(bounds[1], t[k].position.y);
        bounds[2] = std::max(bounds[2], t[k].position.x);
        bounds[3] = std::max(bounds[3], t[k].position.y);
    }
    return bounds;
}

// The pixels whose centres lie well inside the rectangle (never on its edges, where a
// neighbour may own them) that the two triangles at `t` make, an upright rectangle split
// along a diagonal; empty when they make none.
ClipArea QuadInside(const RenderVertex* t, const ClipArea& box) {
    const ClipArea none{0, 0, 0, 0};
    const auto [x0, y0, x1, y1] = QuadBounds(t);
    // Each triangle takes three of the four corners, and the two leave out opposite ones.
    int left[2] = {0, 0};
    for (int half = 0; half < 2; ++half) {
        unsigned corners = 0;
        for (int k = 3 * half; k < 3 * half + 3; ++k) {
            const Vector3& p = t[k].position;
            if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return none;
            corners |= 1u << ((p.x == x1 ? 1 : 0) | (p.y == y1 ? 2 : 0));
        }
        if (std::popcount(corners) != 3) return none;
        left[half] = std::countr_zero(~corners & 15u);
    }
    if ((left[0] ^ left[1]) != 3) return none;
    // A hundredth of a pixel in, so that rounding in the edge tests cannot leave one out.
    constexpr float kIn = 0.01f;
    auto from = [](float v) { return std::ceil(v - 0.5f + kIn); };
    auto to = [](float v) { return std::floor(v - 0.5f - kIn) + 1.0f; };
    if (!(std::fabs(x0) < 1e6f && std::fabs(x1) < 1e6f && std::fabs(y0) < 1e6f && std::fabs(y1) < 1e6f) ||
        !(from(x0) < to(x1) && from(y0) < to(y1)))
        return none;
    const ClipArea inside = box.Intersect(static_cast<int32_t>(from(x0)), static_cast<int32_t>(from(y0)),
                                          static_cast<int32_t>(to(x1)), static_cast<int32_t>(to(y1)));
    return inside.Empty() ? none : ClipArea{inside.x0, inside.y0, inside.x1, inside.y1};
}

// The pixels of `inside`, a rectangle of the upright rectangle that the two triangles at `t`
// make, that sample the picture only from its opaque block (SampledImage::opaqueBlock), with
// a texel to spare on each side for rounding; empty when the picture does not run straight
// along the rectangle's sides (turned) or no pixel does.
ClipArea OpaqueBlockInside(const RenderVertex* t, const SampledImage& image, const ClipArea& inside) {
    const ClipArea none{0, 0, 0, 0};
    const ClipArea& block = image.opaqueBlock;
    // The pixel range [from, to) along one axis whose centres sample texels [lo, hi) with both
    // bilinear taps (texel coordinate c·size − 0.5 in [lo + 1, hi − 2], a texel to spare), the
    // coordinate going linearly from c0 at p0 to c1 at p1.
    auto range = [](float p0, float p1, float c0, float c1, int32_t size, int32_t lo, int32_t hi, int32_t& from,
                    int32_t& to) {
        const float first = static_cast<float>(lo + 1), last = static_cast<float>(hi - 2);
        if (!(first <= last)) return false;
        const float t0 = c0 * static_cast<float>(size) - 0.5f, t1 = c1 * static_cast<float>(size) - 0.5f;
        if (t0 == t1) {
            if (!(t0 >= first && t0 <= last)) return false;
            from = INT32_MIN, to = INT32_MAX;
            return true;
        }
        const float a = p0 + (first - t0) / (t1 - t0) * (p1 - p0), b = p0 + (last - t0) / (t1 - t0) * (p1 - p0);
        const float lowest = std::min(a, b), highest = std::max(a, b);
        if (!(std::fabs(lowest) < 1e6f && std::fabs(highest) < 1e6f)) return false;
        from = static_cast<int32_t>(std::ceil(lowest - 0.5f));
        to = static_cast<int32_t>(std::floor(highest - 0.5f)) + 1;
        return from < to;
    };
    const auto [x0, y0, x1, y1] = QuadBounds(t);
    // u along x alone and v along y alone: the same at each side's corners.
    std::optional<float> u0, u1, v0, v1;
    auto same = [](std::optional<float>& known, float value) {
        if (known && *known != value) return false;
        known = value;
        return true;
    };
    for (int k = 0; k < 6; ++k) {
        const RenderVertex& v = t[k];
        if (!same(v.position.x == x0 ? u0 : u1, v.uv.x) || !same(v.position.y == y0 ? v0 : v1, v.uv.y)) return none;
    }
    int32_t left, right, bottom, top;
    if (!u0 || !u1 || !v0 || !v1 || !range(x0, x1, *u0, *u1, image.width, block.x0, block.x1, left, right) ||
        !range(y0, y1, *v0, *v1, image.height, block.y0, block.y1, bottom, top))
        return none;
    const ClipArea cover = inside.Intersect(left, bottom, right, top);
    return cover.Empty() ? none : cover;
}

// The largest rectangle that Draw paints over whole with opaque colours, whatever the
// pixels held: where a pair of triangles in one colour makes an upright rectangle, in an
// opaque colour or with a picture that the whole-number path samples (a tint within 0 to 1
// at full alpha, coordinates in reach) from its opaque texels; no mask may hold pixels back.
ClipArea OpaqueCover(std::span<const RenderVertex> triangles, const SampledImage* image, const ClipArea& box) {
    ClipArea best{0, 0, 0, 0};
    if (box.mask) return best;
    const bool textured = image && image->Valid();
    if (textured && !image->opaque && image->opaqueBlock.Empty()) return best;
    auto pixels = [](const ClipArea& a) { return int64_t{a.x1 - a.x0} * (a.y1 - a.y0); };
    for (std::size_t i = 0; i + 5 < triangles.size(); i += 6) {
        const RenderVertex* t = &triangles[i];
        const Color color = t[0].color;
        if (!std::all_of(t + 1, t + 6, [&](const RenderVertex& v) { return v.color == color; })) continue;
        if (textured) {
            if (color.a != 1.0f || !FixedTint::Of(color)) continue;
            if (!std::all_of(t, t + 6, [](const RenderVertex& v) {
                    return std::fabs(v.uv.x) <= 64.0f && std::fabs(v.uv.y) <= 64.0f;
                }))
                continue;
        } else if (Color32(color).a != 255) {
            continue;
        }
        ClipArea inside = QuadInside(t, box);
        if (textured && !image->opaque && !inside.Empty()) inside = OpaqueBlockInside(t, *image, inside);
        if (pixels(inside) > pixels(best)) best = inside;
    }
    return best;
}

PartKey KeyOf(char kind, const ClipArea& box) {
    PartKey key;
    key.Of(kind).Of(box.x0).Of(box.y0).Of(box.x1).Of(box.y1).Of(box.mask);
    return key;
}

// Notes the draw numbered `draw` of the triangles with the picture, when they reach a pixel,
// and the step that draws it (its perspective noted); null when they reach none.
DrawList::Step* Note(DrawList& list, DrawList::Kind kind, std::span<const RenderVertex> triangles,
                     const SampledImage* image, const ClipArea& clip, const ClipArea& box, uint32_t draw,
                     const ClipArea& cover = {0, 0, 0, 0}, bool perspective = false, uint64_t trianglesKey = 0) {
    const ClipArea area = Reach(triangles, box);
    if (area.Empty() || triangles.size() < 3) return nullptr;
    PartKey key = KeyOf(static_cast<char>(kind), box);
    key.Of(perspective);
    key.Of(trianglesKey ? trianglesKey : TrianglesKey(triangles));
    const bool textured = image && image->Valid();
    if (textured) key.Of(image->texels).Of(image->width).Of(image->height).Of(image->repeat).Of(image->version);
    const ClipArea reach{area.x0, area.y0, area.x1, area.y1};
    list.parts().push_back({reach, key.value(), cover, draw});
    DrawList::Step& step = list.Add(kind, reach, triangles);
    step.draw = draw;
    step.clip = clip;
    step.perspective = perspective;
    if (textured) step.image = *image;
    return &step;
}

// The opaque cover of a draw being recorded, found again only for a part whose key (which holds
// all that the cover depends on) was not met before in its place: a draw recorded again as it
// was is not gone over for it.
template <typename Find>
ClipArea KnownCover(uint64_t part, Find&& find) {
    struct Known {
        uint64_t part = 0;
        ClipArea cover{0, 0, 0, 0};
        bool known = false;
    };
    constexpr std::size_t kPlaces = 1024;
    thread_local std::vector<Known> known(kPlaces);
    Known& place = known[part % kPlaces];
    if (!place.known || place.part != part) place = {part, find(), true};
    return place.cover;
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
    image.version = texture.pixelVersion();
    image.opaque = texture.Opaque();
    const Texture::Block block = texture.OpaqueBlock();
    image.opaqueBlock = {block.x0, block.y0, block.x1, block.y1};
    return image;
}

Color SampledImage::Sample(Vector2 uv) const {
    // Clamped so that texel numbers stay in range however far the coordinates reach.
    const float tx = std::clamp(uv.x * static_cast<float>(width) - 0.5f, -1e8f, 1e8f);
    const float ty = std::clamp(uv.y * static_cast<float>(height) - 0.5f, -1e8f, 1e8f);
    const float fx0 = std::floor(tx), fy0 = std::floor(ty);
    const float fx = tx - fx0, fy = ty - fy0;
    const int32_t x0 = Wrap(static_cast<int32_t>(fx0), width, repeat);
    const int32_t x1 = Wrap(static_cast<int32_t>(fx0) + 1, width, repeat);
    const int32_t y0 = Wrap(static_cast<int32_t>(fy0), height, repeat);
    const int32_t y1 = Wrap(static_cast<int32_t>(fy0) + 1, height, repeat);
    const float w00 = (1 - fx) * (1 - fy), w10 = fx * (1 - fy), w01 = (1 - fx) * fy, w11 = fx * fy;
    auto at = [&](int32_t x, int32_t y) -> const Color32& { return texels[static_cast<std::size_t>(y) * width + x]; };
    const Color32 &p00 = at(x0, y0), &p10 = at(x1, y0), &p01 = at(x0, y1), &p11 = at(x1, y1);
    auto mix = [&](std::uint8_t Color32::*channel) {
        return (p00.*channel * w00 + p10.*channel * w10 + p01.*channel * w01 + p11.*channel * w11) / 255.0f;
    };
    return {mix(&Color32::r), mix(&Color32::g), mix(&Color32::b), mix(&Color32::a)};
}

std::optional<Color32> SampledImage::OneColour() const {
    // Larger pictures are not looked through: one of a single colour is rare among them.
    constexpr int32_t kMostTexels = 64 * 64;
    if (!Valid() || width * height > kMostTexels) return std::nullopt;
    const Color32 first = texels[0];
    for (int32_t i = 1; i < width * height; ++i)
        if (!(texels[i] == first)) return std::nullopt;
    return first;
}

template <typename Span>
void Rasterizer::Fill(const RenderVertex& a, const RenderVertex& b0, const RenderVertex& c0, const ClipArea& clip,
                      Span span, std::span<const ClipArea> hidden) {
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
    const ClipArea box = target_.Drawable(clip);
    // Clamped as floats first: a vertex far off the screen must not overflow the pixel numbers.
    auto pixelBound = [](float v, int32_t lo, int32_t hi) {
        return static_cast<int32_t>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
    };
    const int32_t x0 = pixelBound(std::floor(std::min({pa.x, pb.x, pc.x})), box.x0, box.x1);
    const int32_t x1 = pixelBound(std::ceil(std::max({pa.x, pb.x, pc.x})) + 1, box.x0, box.x1);
    const int32_t y0 = pixelBound(std::floor(std::min({pa.y, pb.y, pc.y})), box.y0, box.y1);
    const int32_t y1 = pixelBound(std::ceil(std::max({pa.y, pb.y, pc.y})) + 1, box.y0, box.y1);
    if (x0 >= x1 || y0 >= y1) return;

    // Edge functions: positive inside a counter-clockwise triangle; each is the weight
    // of the vertex opposite its edge times the area.
    struct Edge {
        float dx, dy, c;
        bool owned;
        float At(float x, float y) const { return dy * x - dx * y + c; }
        bool Inside(float w) const { return w > 0 || (w == 0 && owned); }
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
    auto inside = [&](int32_t x, float py) {
        const float px = static_cast<float>(x) + 0.5f;
        return ea.Inside(ea.At(px, py)) && eb.Inside(eb.At(px, py)) && ec.Inside(ec.At(px, py));
    };
    for (int32_t y = y0; y < y1; ++y) {
        if (!hidden.empty() && HiddenWhole(hidden, ClipArea{x0, y, x1, y + 1})) continue;
        const float py = static_cast<float>(y) + 0.5f;
        // The row's span inside all three edges (each is linear in x), a pixel wider on
        // each side than computed, so that rounding never loses one; the exact test then
        // trims its ends. A triangle is convex: its pixels in a row are one run.
        float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
        bool empty = false;
        for (const Edge* e : {&ea, &eb, &ec}) {
            const float rest = -e->dx * py + e->c; // w = dy·px + rest
            if (e->dy > 0) lo = std::max(lo, -rest / e->dy - 1.5f);
            else if (e->dy < 0) hi = std::min(hi, -rest / e->dy + 1.5f);
            else empty = empty || rest < 0;
        }
        if (empty || !(lo < hi)) continue;
        int32_t from = std::max(x0, static_cast<int32_t>(std::floor(lo)));
        int32_t to = std::min(x1, static_cast<int32_t>(std::ceil(hi)));
        while (from < to && !inside(from, py)) ++from;
        while (to > from && !inside(to - 1, py)) --to;
        if (from >= to) continue;
        // The weights at the run's first pixel centre and their steps along x.
        const float px = static_cast<float>(from) + 0.5f;
        const Weights start{ea.At(px, py) * inv, eb.At(px, py) * inv, ec.At(px, py) * inv};
        const Weights step{ea.dy * inv, eb.dy * inv, ec.dy * inv};
        span(y, from, to, start, step, *b, *c);
    }
}

uint64_t TrianglesKey(std::span<const RenderVertex> triangles) {
    return PartKey().Add(triangles.data(), triangles.size_bytes()).value();
}

void Rasterizer::Draw(std::span<const RenderVertex> triangles, const SampledImage* image, const ClipArea& clip,
                      uint64_t trianglesKey) {
    if (clip.Empty()) return;
    const uint32_t draw = target_.NextDraw();
    if (DrawList* list = target_.recording()) {
        const ClipArea box = target_.Drawable(clip);
        if (Note(*list, DrawList::Kind::Draw, triangles, image, clip, box, draw, {0, 0, 0, 0}, false, trianglesKey)) {
            DrawnPart& part = list->parts().back();
            part.cover = KnownCover(part.key, [&] { return OpaqueCover(triangles, image, box); });
        }
        return;
    }
    const std::span<const ClipArea> hidden = target_.Hidden(draw);
    if (!hidden.empty() && HiddenWhole(hidden, Reach(triangles, target_.Drawable(clip)))) return;
    const bool textured = image && image->Valid();
    // A picture of one colour draws as that colour times the vertices'.
    const std::optional<Color32> flat = textured ? image->OneColour() : std::nullopt;
    const std::uint8_t* mask = clip.mask ? clip.mask->data() : nullptr;
    const std::size_t width = static_cast<std::size_t>(target_.width());
    // A run of a picture in white without a mask, drawn from what it was found to do.
    PictureRuns& runs = target_.pictureRuns();
    auto drawWhite = [&](PictureRuns::DrawnRow& r) {
        Color32* row = &target_.At(0, r.y);
        std::optional<PaintedRun> run; // taken once a pixel of it shows
        EachVisibleRun(hidden, r.y, r.from, r.to, [&](int32_t first, int32_t last) {
            if (!run) run = runs.Of(*image, r);
            run->Draw(row + r.from, first - r.from, last - r.from);
        });
    };
    // A run of a picture in another tint without a mask, blended from its sampled colours.
    auto drawTinted = [&](const PictureRuns::DrawnRow& r, const FixedTint& tint) {
        Color32* row = &target_.At(0, r.y);
        std::span<const WideColour> colours; // taken once a pixel of it shows
        EachVisibleRun(hidden, r.y, r.from, r.to, [&](int32_t first, int32_t last) {
            if (colours.empty()) colours = runs.SamplesOf(*image, r.walk, r.to - r.from);
            BlendTintedRun(row + first, nullptr, colours.data() + (first - r.from), last - first, tint);
        });
    };
    // A picture in one tint without a mask: its rows depend on its triangles, its size and
    // the pixels it may change alone. Once found, they are kept as what each does and drawn
    // again from there, while the picture stays.
    const std::optional<FixedTint> rowsTint =
        textured && !flat && !mask &&
                std::all_of(triangles.begin(), triangles.end(),
                            [&](const auto& v) { return v.color == triangles[0].color; })
            ? FixedTint::Of(triangles[0].color)
            : std::nullopt;
    bool keepsRows = rowsTint.has_value();
    uint64_t rowsKey = 0;
    std::vector<PictureRuns::DrawnRow> found;
    if (keepsRows) {
        const ClipArea box = target_.Drawable(clip);
        // The picture itself too, since the rows note the runs they were drawn from.
        rowsKey = PartKey()
                      .Of(TrianglesKey(triangles))
                      .Of(image->texels)
                      .Of(image->version)
                      .Of(image->repeat)
                      .Of(image->width)
                      .Of(image->height)
                      .Of(box.x0)
                      .Of(box.y0)
                      .Of(box.x1)
                      .Of(box.y1)
                      .value();
        if (const PaintedRows* kept = runs.RowsOf(rowsKey)) {
            const std::size_t lines = kept->lines.size();
            for (std::size_t i = 0; i < lines; ++i) {
                const PaintedRows::Line& line = kept->lines[i];
                if (i + 2 < lines) kept->Prefetch(kept->lines[i + 2]);
                Color32* row = &target_.At(0, line.y);
                const PaintedRun run = kept->Of(line);
                EachVisibleRun(hidden, line.y, line.from, line.to, [&](int32_t first, int32_t last) {
                    run.Draw(row + line.from, first - line.from, last - line.from);
                });
            }
            return;
        }
        if (std::vector<PictureRuns::DrawnRow>* seen = runs.SeenRowsOf(rowsKey)) {
            for (PictureRuns::DrawnRow& r : *seen) rowsTint->white ? drawWhite(r) : drawTinted(r, *rowsTint);
            runs.KeepRows(rowsKey, *image, *rowsTint);
            return;
        }
    }
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const RenderVertex& a = triangles[i];
        const bool uniform = SameColor(a, triangles[i + 1], triangles[i + 2]);
        if (uniform && (!textured || (flat && FixedTint::Of(a.color)))) {
            // One colour over the whole triangle: blended in whole numbers, or stored when opaque.
            const Color32 color(flat ? a.color * Color(*flat) : a.color);
            if (color.a == 0) continue;
            Fill(
                a, triangles[i + 1], triangles[i + 2], clip,
                [&](int32_t y, int32_t from, int32_t to, Weights, Weights, const RenderVertex&, const RenderVertex&) {
                    Color32* row = &target_.At(0, y);
                    const std::uint8_t* allowed = mask ? mask + y * width : nullptr;
                    EachVisibleRun(hidden, y, from, to, [&](int32_t first, int32_t last) {
                        if (!allowed) {
                            if (color.a == 255) FillPixels(row + first, row + last, color);
                            else BlendRun(row + first, last - first, color);
                            return;
                        }
                        for (int32_t x = first; x < last; ++x)
                            if (!allowed || allowed[x]) BlendBytes(row[x], color);
                    });
                },
                hidden);
            continue;
        }
        // A picture in one tint within 0 to 1 is drawn in whole numbers; the rest in floating point.
        const std::optional<FixedTint> tint = textured && uniform ? FixedTint::Of(a.color) : std::nullopt;
        Fill(a, triangles[i + 1], triangles[i + 2], clip,
             [&](int32_t y, int32_t from, int32_t to, Weights w, Weights step, const RenderVertex& b,
                 const RenderVertex& c) {
                 Color32* row = &target_.At(0, y);
                 const std::uint8_t* allowed = mask ? mask + y * width : nullptr;
                 if (tint) {
                     const Vector2 uv{a.uv.x * w.a + b.uv.x * w.b + c.uv.x * w.c,
                                      a.uv.y * w.a + b.uv.y * w.b + c.uv.y * w.c};
                     const Vector2 uvStep{a.uv.x * step.a + b.uv.x * step.b + c.uv.x * step.c,
                                          a.uv.y * step.a + b.uv.y * step.b + c.uv.y * step.c};
                     if (const auto walk = TexelWalk::Of(*image, uv, uvStep, to - from)) {
                         // Whole numbers step exactly: a part of the run samples as the whole run does there.
                         if (!allowed && tint->white) {
                             PictureRuns::DrawnRow r{y, from, to, *walk};
                             drawWhite(r);
                             if (keepsRows) found.push_back(r);
                             return;
                         }
                         if (!allowed) {
                             PictureRuns::DrawnRow r{y, from, to, *walk};
                             drawTinted(r, *tint);
                             if (keepsRows) found.push_back(r);
                             return;
                         }
                         EachVisibleRun(hidden, y, from, to, [&](int32_t first, int32_t last) {
                             TexelWalk part = *walk;
                             part.x += walk->dx * (first - from);
                             part.y += walk->dy * (first - from);
                             DrawTexturedSpan(row, allowed, first, last, *image, part, *tint);
                         });
                         return;
                     }
                 }
                 // Drawn in floating point: not in kept rows.
                 keepsRows = false;
                 for (int32_t x = from; x < to; ++x, w = w + step) {
                     if (allowed && !allowed[x]) continue;
                     Color color = uniform ? a.color : Mix(a, b, c, w.a, w.b, w.c);
                     if (textured) {
                         const Vector2 uv{a.uv.x * w.a + b.uv.x * w.b + c.uv.x * w.c,
                                          a.uv.y * w.a + b.uv.y * w.b + c.uv.y * w.c};
                         const Color texel = image->Sample(uv);
                         color = {color.r * texel.r, color.g * texel.g, color.b * texel.b, color.a * texel.a};
                     }
                     Blend(row[x], color);
                 }
             });
    }
    if (keepsRows) runs.SeeRows(rowsKey, std::move(found));
}

void Rasterizer::DrawGlyph(const GlyphBitmap& glyph, int32_t left, int32_t top, Color color, const ClipArea& clip) {
    const uint32_t draw = target_.NextDraw();
    const ClipArea box = target_.Drawable(clip);
    const ClipArea area = box.Intersect(left, top - glyph.height, left + glyph.width, top);
    if (area.Empty()) return;
    if (DrawList* list = target_.recording()) {
        const ClipArea reach{area.x0, area.y0, area.x1, area.y1};
        list->parts().push_back({reach,
                                 KeyOf(static_cast<char>(DrawList::Kind::Glyph), box)
                                     .Of(glyph.coverage.data())
                                     .Of(glyph.width)
                                     .Of(glyph.height)
                                     .Of(left)
                                     .Of(top)
                                     .Of(color)
                                     .value(),
                                 {0, 0, 0, 0},
                                 draw});
        DrawList::Step& step = list->Add(DrawList::Kind::Glyph, reach);
        step.draw = draw;
        step.clip = clip;
        step.glyph = &glyph;
        step.left = left;
        step.top = top;
        step.color = color;
        return;
    }
    const std::span<const ClipArea> hidden = target_.Hidden(draw);
    const std::uint8_t* mask = clip.mask ? clip.mask->data() : nullptr;
    const Color32 ink(color);
    for (int32_t y = area.y0; y < area.y1; ++y) {
        const std::uint8_t* coverage = glyph.coverage.data() + static_cast<std::size_t>(top - 1 - y) * glyph.width;
        const std::uint8_t* allowed = mask ? mask + static_cast<std::size_t>(y) * target_.width() : nullptr;
        EachVisibleRun(hidden, y, area.x0, area.x1, [&](int32_t from, int32_t to) {
            BlendCoverageRun(&target_.At(from, y), coverage + (from - left), allowed ? allowed + from : nullptr,
                             to - from, ink);
        });
    }
}

void Rasterizer::Cover(std::span<const RenderVertex> triangles, const SampledImage* image, const ClipArea& clip,
                       std::vector<std::uint8_t>& mask) {
    if (clip.Empty()) return;
    const uint32_t draw = target_.NextDraw();
    if (DrawList* list = target_.recording()) {
        if (DrawList::Step* step =
                Note(*list, DrawList::Kind::Cover, triangles, image, clip, target_.Drawable(clip), draw))
            step->mask = &mask;
        return;
    }
    const bool textured = image && image->Valid();
    const std::uint8_t* allowedMask = clip.mask ? clip.mask->data() : nullptr;
    const std::size_t width = static_cast<std::size_t>(target_.width());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const RenderVertex& a = triangles[i];
        Fill(a, triangles[i + 1], triangles[i + 2], clip,
             [&](int32_t y, int32_t from, int32_t to, Weights w, Weights step, const RenderVertex& b,
                 const RenderVertex& c) {
                 std::uint8_t* row = mask.data() + y * width;
                 const std::uint8_t* allowed = allowedMask ? allowedMask + y * width : nullptr;
                 for (int32_t x = from; x < to; ++x, w = w + step) {
                     if (allowed && !allowed[x]) continue;
                     if (textured) {
                         const Vector2 uv{a.uv.x * w.a + b.uv.x * w.b + c.uv.x * w.c,
                                          a.uv.y * w.a + b.uv.y * w.b + c.uv.y * w.c};
                         if (image->Sample(uv).a <= 0.001f) continue;
                     }
                     row[x] = 1;
                 }
             });
    }
}

void Rasterizer::DrawDepthTested(std::span<const RenderVertex> triangles, const ClipArea& clip, bool perspective) {
    if (clip.Empty()) return;
    const uint32_t draw = target_.NextDraw();
    if (DrawList* list = target_.recording()) {
        Note(*list, DrawList::Kind::DepthTested, triangles, nullptr, clip, target_.Drawable(clip), draw, {0, 0, 0, 0},
             perspective);
        return;
    }
    target_.UseDepth();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const RenderVertex& a = triangles[i];
        const Color32 color(a.color);
        Fill(a, triangles[i + 1], triangles[i + 2], clip,
             [&](int32_t y, int32_t from, int32_t to, Weights w, Weights step, const RenderVertex& b,
                 const RenderVertex& c) {
                 for (int32_t x = from; x < to; ++x, w = w + step) {
                     const float z = perspective ? 1.0f / (w.a / a.position.z + w.b / b.position.z + w.c / c.position.z)
                                                 : a.position.z * w.a + b.position.z * w.b + c.position.z * w.c;
                     float& depth = target_.DepthAt(x, y);
                     if (!(z < depth)) continue;
                     depth = z;
                     target_.At(x, y) = color;
                 }
             });
    }
}

} // namespace engine
