#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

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
};

} // namespace engine
