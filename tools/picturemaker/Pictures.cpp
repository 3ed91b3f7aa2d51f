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

} // namespace picturemaker
