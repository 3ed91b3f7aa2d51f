/*
 * Converts colours between float RGBA, bytes and HSV, and compares them with a tolerance. Both HSV
 * directions cut the hue circle into six sectors, with red at 0, green at 2 and blue at 4.
 */
#include "engine/math/Color.h"

#include <stdexcept>

namespace engine {

namespace {

// The clamp must come before the cast, which is undefined for values a byte cannot hold. 0.5 gives
// 127.5, a tie that rounds to the even 128.
std::uint8_t ToByte(float component) {
    return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(component) * 255.0f));
}

} // namespace

float& Color::operator[](int i) {
    switch (i) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: throw std::out_of_range("Color index");
    }
}

bool operator==(Color x, Color y) {
    const Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

void Color::RGBToHSV(Color rgb, float& H, float& S, float& V) {
    const float max = Mathf::Max({rgb.r, rgb.g, rgb.b});
    const float min = Mathf::Min({rgb.r, rgb.g, rgb.b});
    const float delta = max - min;
    V = max;
    S = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue, and leaving here avoids dividing by a zero delta.
    if (delta <= 0.0f) {
        H = 0.0f;
        return;
    }
    float sixths;
    if (max == rgb.r)
        sixths = (rgb.g - rgb.b) / delta;
    else if (max == rgb.g)
        sixths = 2.0f + (rgb.b - rgb.r) / delta;
    else
        sixths = 4.0f + (rgb.r - rgb.g) / delta;
    H = sixths / 6.0f;
    // Reds that lean to blue come out negative: (1, 0, 0.5) gives sixths -0.5 and H -0.083,
    // wrapped to 0.917.
    if (H < 0.0f) H += 1.0f;
}

Color Color::HSVToRGB(float H, float S, float V, bool hdr) {
    Color c{V, V, V};
    if (S != 0.0f) {
        const float h6 = Mathf::Repeat(H, 1.0f) * 6.0f;
        const float sector = Mathf::Floor(h6);
        const float f = h6 - sector;
        const float p = V * (1.0f - S);
        const float q = V * (1.0f - S * f);
        const float t = V * (1.0f - S * (1.0f - f));
        // Repeat can return exactly 1, which makes the sector 6; the modulo folds it back to 0.
        switch (static_cast<int>(sector) % 6) {
        case 0: c = {V, t, p}; break;
        case 1: c = {q, V, p}; break;
        case 2: c = {p, V, t}; break;
        case 3: c = {p, q, V}; break;
        case 4: c = {t, p, V}; break;
        default: c = {V, p, q}; break;
        }
    }
    if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b)};
    return c;
}

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

} // namespace engine
