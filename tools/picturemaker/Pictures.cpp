#include "tools/picturemaker/Pictures.h"

#include "tools/picturemaker/Shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace picturemaker {
namespace {

using engine::Color;

constexpr int kSamples = 4;
const Color kOutlineShade{0.55f, 0.55f, 0.55f};
const Color kShade{0.85f, 0.85f, 0.85f};

Color Scaled(Color c, Color by) { return {c.r * by.r, c.g * by.g, c.b * by.b, c.a}; }

// Each pixel the average of the colours at its samples; a sample the figure leaves
// empty counts as clear. (u, v) run over -1..1 across the shorter side, y upwards.
engine::Texture2D Draw(int width, int height, const std::function<std::optional<Color>(Point)>& at) {
    engine::Texture2D texture(width, height, engine::TextureFormat::RGBA32, false);
    const float half = static_cast<float>(std::min(width, height)) / 2.0f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Point p{(x + (sx + 0.5f) / kSamples - width / 2.0f) / half,
                                  (y + (sy + 0.5f) / kSamples - height / 2.0f) / half};
                    if (const auto c = at(p)) {
                        r += c->r * c->a;
                        g += c->g * c->a;
                        b += c->b * c->a;
                        a += c->a;
                    }
                }
            const float n = kSamples * kSamples;
            texture.SetPixel(x, y, a > 0 ? Color{r / a, g / a, b / a, a / n} : Color::clear());
        }
    return texture;
}

// The same number of repeats across a side of half size `half`, each about `about` wide, so that
// a figure repeated so often across the side starts and ends alike: its period.
float Period(float half, float about) { return 2.0f * half / std::max(1.0f, std::round(2.0f * half / about)); }

// Where x lies within its period, from 0 to 1; the side starts at -half.
float Phase(float x, float half, float period) {
    const float t = std::fmod(x + half, period) / period;
    return t < 0.0f ? t + 1.0f : t;
}

} // namespace

engine::Texture2D Panel(Color color, int width, int height, bool roundEnds) {
    const float hw = static_cast<float>(width) / std::min(width, height);
    const float hh = static_cast<float>(height) / std::min(width, height);
    const float radius = roundEnds ? 1.0f : 0.35f;
    constexpr float kOutline = 0.08f, kShadeBand = 0.22f;
    return Draw(width, height, [=](Point p) -> std::optional<Color> {
        if (!InRoundedBox(p, {}, hw, hh, radius)) return std::nullopt;
        if (!InRoundedBox(p, {}, hw - kOutline, hh - kOutline, radius - kOutline)) return Scaled(color, kOutlineShade);
        if (p.y < -hh + kOutline + kShadeBand) return Scaled(color, kShade);
        return color;
    });
}

engine::Texture2D Icon(Color color, const std::string& glyph, int size) {
    return Draw(size, size, [=](Point p) -> std::optional<Color> {
        if (!InCircle(p, {}, 0.98f)) return std::nullopt;
        if (!InCircle(p, {}, 0.9f)) return Scaled(color, kOutlineShade);
        if (OnGlyph(glyph, {p.x / 0.8f, p.y / 0.8f})) return Color::white();
        return p.y < -0.6f ? Scaled(color, kShade) : color;
    });
}

engine::Texture2D Background(Color color, int width, int height) {
    const float hw = static_cast<float>(width) / std::min(width, height);
    const float hh = static_cast<float>(height) / std::min(width, height);
    const Color hills = Scaled(color, {0.8f, 0.8f, 0.8f});
    const Color farHills = Scaled(color, {0.9f, 0.9f, 0.9f});
    return Draw(width, height, [=](Point p) -> std::optional<Color> {
        if (InCircle(p, {-0.5f * hw, -hh - 0.9f}, 1.5f)) return hills;
        if (InCircle(p, {0.6f * hw, -hh - 1.2f}, 1.8f)) return farHills;
        for (const Point cloud : {Point{-0.55f * hw, 0.6f * hh}, Point{0.35f * hw, 0.72f * hh}})
            if (InCircle(p, cloud, 0.14f) || InCircle(p, {cloud.x + 0.16f, cloud.y - 0.03f}, 0.11f) ||
                InCircle(p, {cloud.x - 0.16f, cloud.y - 0.04f}, 0.1f))
                return Color::white();
        const float t = (p.y / hh + 1.0f) / 2.0f; // 0 at the bottom, 1 at the top
        return Color::Lerp(color, Color::white(), 0.55f * t);
    });
}

engine::Texture2D Face(Color color, int size) {
    const Color skin{1.0f, 0.87f, 0.74f};
    const Color ink{0.2f, 0.15f, 0.15f};
    const Color cheek{0.98f, 0.62f, 0.62f};
    return Draw(size, size, [=](Point p) -> std::optional<Color> {
        if (!InCircle(p, {}, 0.98f)) return std::nullopt;
        if (!InCircle(p, {}, 0.9f)) return Scaled(color, kOutlineShade);
        if (!InCircle(p, {0.0f, -0.05f}, 0.62f)) return color;
        if (InCircle(p, {-0.22f, 0.1f}, 0.08f) || InCircle(p, {0.22f, 0.1f}, 0.08f)) return ink;
        if (p.y < -0.15f && InRing(p, {0.0f, -0.05f}, 0.3f, 0.37f)) return ink;
        if (InCircle(p, {-0.38f, -0.15f}, 0.09f) || InCircle(p, {0.38f, -0.15f}, 0.09f)) return cheek;
        return skin;
    });
}

engine::Texture2D Hills(Color color, int width, int height) {
    const float hw = static_cast<float>(width) / std::min(width, height);
    const float hh = static_cast<float>(height) / std::min(width, height);
    // A hill every period, centred on the period's ends, so that both ends of the strip cut a
    // hill in its middle; the hills rise from a band along the bottom.
    const float period = Period(hw, 1.6f * hh);
    const float radius = 0.75f * period;
    constexpr float kOutline = 0.06f;
    const float base = -hh + 0.25f * hh;
    return Draw(width, height, [=](Point p) -> std::optional<Color> {
        const float offset = (Phase(p.x, hw, period) - 0.5f) * period; // from the middle of a period
        const float fromHill = std::min(std::fabs(offset - 0.5f * period), std::fabs(offset + 0.5f * period));
        const Point onHill{fromHill, p.y};
        const Point centre{0.0f, -hh};
        const bool inHill = InCircle(onHill, centre, radius) && p.y < hh - kOutline;
        if (!inHill && p.y >= base) return std::nullopt;
        if (p.y >= base && !InCircle(onHill, centre, radius - kOutline)) return Scaled(color, kOutlineShade);
        return color;
    });
}

engine::Texture2D Track(Color color, int width, int height) {
    const float hw = static_cast<float>(width) / std::min(width, height);
    const float hh = static_cast<float>(height) / std::min(width, height);
    const float period = Period(hw, 1.5f * hh);
    constexpr float kEdge = 0.25f, kLine = 0.06f, kDash = 0.08f;
    return Draw(width, height, [=](Point p) -> std::optional<Color> {
        if (p.y > hh - kEdge) return Color::Lerp(color, Color::white(), 0.35f);
        if (p.y > hh - kEdge - kLine) return Scaled(color, kOutlineShade);
        // A dash over the middle half of each period, along the middle of the band below the edge.
        const float t = Phase(p.x, hw, period);
        if (std::fabs(p.y + 0.5f * kEdge) < kDash && t > 0.25f && t < 0.75f) return Scaled(color, kShade);
        return color;
    });
}

} // namespace picturemaker
