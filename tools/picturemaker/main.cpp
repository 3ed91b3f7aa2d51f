// picturemaker: draws a picture of the sample content, a solid shape on a plain ground
// with a word across it, and writes it as PNG.
//
//     picturemaker --word W --shape circle|square|triangle|star --color #RRGGBB --size N --out FILE
//
// The word is drawn in the engine's default font through FreeType; the PNG is written
// by the engine's texture encoder (stb). Exit status 2 for bad arguments, 1 when the font
// or the file cannot be used.
#include "engine/graphics/Font.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/math/ColorUtility.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {

constexpr float kPi = 3.14159265f;

// Whether (x, y), in units of the picture's half size around its centre (y upwards), lies inside the shape.
bool Inside(const std::string& shape, float x, float y) {
    if (shape == "square") return std::fabs(x) <= 0.7f && std::fabs(y) <= 0.7f;
    if (shape == "triangle") return y >= -0.7f && y <= 0.7f && std::fabs(x) <= (0.7f - y) * 0.6f;
    if (shape == "star") {
        // Five points, one straight up: the outline runs between an outer and an inner radius.
        constexpr int kCorners = 10;
        bool inside = false;
        for (int i = 0, j = kCorners - 1; i < kCorners; j = i++) {
            auto corner = [](int k, float& cx, float& cy) {
                const float radius = k % 2 == 0 ? 0.8f : 0.33f;
                const float angle = kPi / 2.0f + static_cast<float>(k) * kPi / 5.0f;
                cx = radius * std::cos(angle);
                cy = radius * std::sin(angle);
            };
            float xi, yi, xj, yj;
            corner(i, xi, yi);
            corner(j, xj, yj);
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside;
    }
    return x * x + y * y <= 0.72f * 0.72f; // circle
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

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    const std::string usage =
        "usage: picturemaker --word W --shape circle|square|triangle|star --color #RRGGBB --size N --out FILE";
    engine::Color color;
    const int size = args.count("--size") ? std::atoi(args["--size"].c_str()) : 0;
    if (argc % 2 != 1 || !args.count("--word") || !args.count("--out") || size < 16 || size > 1024 ||
        !engine::ColorUtility::TryParseHtmlString(args["--color"], color)) {
        std::fprintf(stderr, "%s\n", usage.c_str());
        return 2;
    }
    const std::string shape = args.count("--shape") ? args["--shape"] : "circle";
    engine::Texture2D texture(size, size, engine::TextureFormat::RGBA32, false);
    const engine::Color ground(0.96f, 0.95f, 0.90f, 1.0f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (x + 0.5f) / size * 2.0f - 1.0f;
            const float v = (y + 0.5f) / size * 2.0f - 1.0f; // upwards, as texture rows count
            texture.SetPixel(x, y, Inside(shape, u, v) ? color : ground);
        }
    if (!DrawWord(texture, args["--word"], size)) {
        std::fprintf(stderr, "picturemaker: cannot load the default font\n");
        return 1;
    }
    const auto png = texture.EncodeToPNG();
    std::ofstream out(args["--out"], std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out || png.empty()) {
        std::fprintf(stderr, "picturemaker: cannot write %s\n", args["--out"].c_str());
        return 1;
    }
    return 0;
}
