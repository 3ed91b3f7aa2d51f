#include "tools/picturemaker/WordPicture.h"

#include "tools/picturemaker/Shapes.h"

#include "engine/graphics/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace picturemaker {
namespace {

// Whether p, in units of the picture's half size around its centre (y upwards), lies inside the shape.
bool Inside(const std::string& shape, Point p) {
    if (shape == "square") return std::fabs(p.x) <= 0.7f && std::fabs(p.y) <= 0.7f;
    if (shape == "triangle") return p.y >= -0.7f && p.y <= 0.7f && std::fabs(p.x) <= (0.7f - p.y) * 0.6f;
    if (shape == "star") return InStar(p, 0.8f, 0.33f);
    return InCircle(p, {}, 0.72f); // circle
}

// Blends the glyph coverage of the word, centred, in white onto the texture.
bool DrawWord(engine::Texture2D& texture, const std::string& word, int size) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face face = nullptr;
    const std::string font = engine::Font::GetDefault()->path();
    bool drawn = FT_New_Face(library, font.c_str(), 0, &face) == 0;
    if (drawn) {
        const int pixels = std::max(8, size / std::max<int>(4, static_cast<int>(word.size()) + 1));
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
        long width = 0;
        for (unsigned char c : word)
            if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0) width += face->glyph->advance.x >> 6;
        long penX = (size - width) / 2;
        const long baseline = size / 2 + pixels / 3;
        for (unsigned char c : word) {
            if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot glyph = face->glyph;
            for (unsigned row = 0; row < glyph->bitmap.rows; ++row)
                for (unsigned col = 0; col < glyph->bitmap.width; ++col) {
                    const float coverage = glyph->bitmap.buffer[row * glyph->bitmap.pitch + col] / 255.0f;
                    const long x = penX + glyph->bitmap_left + col;
                    // Texture rows count from the bottom.
                    const long y = size - 1 - (baseline - glyph->bitmap_top + row);
                    if (coverage <= 0.0f || x < 0 || y < 0 || x >= size || y >= size) continue;
                    const engine::Color under = texture.GetPixel(static_cast<int>(x), static_cast<int>(y));
                    texture.SetPixel(static_cast<int>(x), static_cast<int>(y),
                                     engine::Color::Lerp(under, engine::Color::white(), coverage));
                }
            penX += glyph->advance.x >> 6;
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return drawn;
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
