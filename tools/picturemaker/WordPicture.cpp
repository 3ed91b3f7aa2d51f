#include "tools/picturemaker/WordPicture.h"

#include "tools/picturemaker/Shapes.h"

#include "engine/graphics/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace picturemaker {
namespace {

// Whether p, in units of the picture's half size around its centre (y upwards), lies inside the shape.
bool Inside(const std::string& shape, Point p) {
    if (shape == "square") return std::fabs(p.x) <= 0.7f && std::fabs(p.y) <= 0.7f;
    if (shape == "triangle") return p.y >= -0.7f && p.y <= 0.7f && std::fabs(p.x) <= (0.7f - p.y) * 0.6f;
    if (shape == "star") return InStar(p, 0.8f, 0.33f);
    return InCircle(p, {}, 0.72f); // circle
}

// Renders the text, centred across a width x height picture at the pixel size, in the engine's
// default font: plot(x, y, coverage) for each covered pixel inside the picture, rows counted
// from the bottom. False when the font cannot be loaded.
bool RenderText(const std::string& text, int pixels, int width, int height,
                const std::function<void(int, int, float)>& plot) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face face = nullptr;
    const std::string font = engine::Font::GetDefault()->path();
    const bool loaded = FT_New_Face(library, font.c_str(), 0, &face) == 0;
    if (loaded) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
        long advance = 0;
        for (unsigned char c : text)
            if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0) advance += face->glyph->advance.x >> 6;
        long penX = (width - advance) / 2;
        const long baseline = height / 2 + pixels / 3;
        for (unsigned char c : text) {
            if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot glyph = face->glyph;
            for (unsigned row = 0; row < glyph->bitmap.rows; ++row)
                for (unsigned col = 0; col < glyph->bitmap.width; ++col) {
                    const float coverage = glyph->bitmap.buffer[row * glyph->bitmap.pitch + col] / 255.0f;
                    const long x = penX + glyph->bitmap_left + col;
                    const long y = height - 1 - (baseline - glyph->bitmap_top + row);
                    if (coverage > 0.0f && x >= 0 && y >= 0 && x < width && y < height)
                        plot(static_cast<int>(x), static_cast<int>(y), coverage);
                }
            penX += glyph->advance.x >> 6;
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return loaded;
}

// Blends the word, centred, in white onto the square texture.
bool DrawWord(engine::Texture2D& texture, const std::string& word, int size) {
    const int pixels = std::max(8, size / std::max<int>(4, static_cast<int>(word.size()) + 1));
    return RenderText(word, pixels, size, size, [&texture](int x, int y, float coverage) {
        texture.SetPixel(x, y, engine::Color::Lerp(texture.GetPixel(x, y), engine::Color::white(), coverage));
    });
}

} // namespace

std::optional<engine::Texture2D> WordPicture(const std::string& word, const std::string& shape, engine::Color color,
                                             int size) {
    engine::Texture2D texture(size, size, engine::TextureFormat::RGBA32, false);
    const engine::Color ground(0.96f, 0.95f, 0.90f, 1.0f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Point p{(x + 0.5f) / size * 2.0f - 1.0f, (y + 0.5f) / size * 2.0f - 1.0f};
            texture.SetPixel(x, y, Inside(shape, p) ? color : ground);
        }
    if (!DrawWord(texture, word, size)) return std::nullopt;
    return texture;
}

} // namespace picturemaker

namespace picturemaker {

std::optional<engine::Texture2D> Numeral(const std::string& text, NumeralLayer layer, engine::Color color, int width,
                                         int height) {
    std::vector<float> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const auto index = [width](int x, int y) { return static_cast<std::size_t>(y) * width + x; };
    const bool drawn = RenderText(text, height * 4 / 5, width, height, [&](int x, int y, float c) {
        coverage[index(x, y)] = std::max(coverage[index(x, y)], c);
    });
    if (!drawn) return std::nullopt;
    // The outline and the shadow are the figure grown by a twelfth of the height; the shadow
    // lies that much lower.
    const int grow = layer == NumeralLayer::Face ? 0 : std::max(1, height / 12);
    const int drop = layer == NumeralLayer::Shadow ? grow : 0;
    engine::Texture2D texture(width, height, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float alpha = 0.0f;
            for (int dy = -grow; dy <= grow; ++dy)
                for (int dx = -grow; dx <= grow; ++dx) {
                    const int sx = x + dx, sy = y + dy + drop;
                    if (dx * dx + dy * dy <= grow * grow && sx >= 0 && sy >= 0 && sx < width && sy < height)
                        alpha = std::max(alpha, coverage[index(sx, sy)]);
                }
            texture.SetPixel(x, y, {color.r, color.g, color.b, alpha});
        }
    return texture;
}

} // namespace picturemaker
