#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// A glyph drawn at a pixel size: coverage from 0 to 255, rows top first, placed by
// its bearing from the pen position on the baseline (left: to the right, top: up).
struct GlyphBitmap {
    int32_t width = 0;
    int32_t height = 0;
    int32_t left = 0;
    int32_t top = 0;
    std::vector<std::uint8_t> coverage;
};

// One loaded font file (the first face of a collection), measured in its own
// design units. Advances are taken unhinted, so a pixel size only scales them:
// caching per code point in design units serves every size at once.
class FontFace {
public:
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // The face loaded from the file, shared by all callers; null when FreeType
    // cannot open it (a warning is logged once per path).
    static FontFace* Load(const std::string& path);

    const std::string& path() const { return path_; }
    const std::string& familyName() const { return familyName_; }
    const std::string& styleName() const { return styleName_; }

    bool HasGlyph(char32_t c) const;
    // Pixels per design unit at the given pixel size.
    float Scale(float pixelSize) const { return pixelSize / unitsPerEm_; }
    // Horizontal advance of the code point (the missing-glyph box when absent).
    float Advance(char32_t c, float pixelSize);
    // Kerning between two code points; 0 when the face has no kerning.
    float Kerning(char32_t left, char32_t right, float pixelSize) const;
    float Ascender(float pixelSize) const { return ascender_ * Scale(pixelSize); }
    // Negative: below the baseline.
    float Descender(float pixelSize) const { return descender_ * Scale(pixelSize); }
    // Baseline to baseline: ascender, descender and line gap.
    float LineHeight(float pixelSize) const { return height_ * Scale(pixelSize); }
    // The code point drawn at the pixel size (the missing-glyph box when absent), kept
    // for the next call; empty for a size below 1 or a glyph FreeType cannot draw.
    const GlyphBitmap& Bitmap(char32_t c, int32_t pixelSize);

private:
    struct Handle;
    FontFace(std::string path, std::unique_ptr<Handle> handle);
    unsigned GlyphIndex(char32_t c) const;

    std::string path_;
    std::unique_ptr<Handle> handle_;
    std::string familyName_;
    std::string styleName_;
    float unitsPerEm_ = 1000;
    float ascender_ = 0;
    float descender_ = 0;
    float height_ = 0;
    bool hasKerning_ = false;
    std::unordered_map<char32_t, int32_t> advances_;
    // By pixel size (high 32 bits) and code point.
    std::unordered_map<std::uint64_t, GlyphBitmap> bitmaps_;
};

} // namespace engine
