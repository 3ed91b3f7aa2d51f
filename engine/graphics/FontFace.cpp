/*
 * Opens font files through FreeType and serves their metrics and glyph images. Load keeps one face
 * per path in a process-wide cache that owns it, so callers hold plain pointers and must not
 * delete them. Metrics stay in design units and are scaled on request, while bitmaps are kept
 * separately for each pixel size.
 */
#include "engine/graphics/FontFace.h"

#include "engine/core/Debug.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace engine {

struct FontFace::Handle {
    FT_Face face = nullptr;
    ~Handle() { FT_Done_Face(face); }
};

namespace {

// The FreeType library and every face opened through it. Lives until exit;
// the faces are closed before the library.
struct FaceCache {
    FT_Library library = nullptr;
    std::unordered_map<std::string, std::unique_ptr<FontFace>> faces;

    FaceCache() {
        if (FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            Debug::LogError("FreeType could not be initialised; text measures as empty");
        }
    }
    ~FaceCache() {
        // Faces must go first: FT_Done_FreeType also destroys the faces still open, and each
        // Handle would then release its face a second time.
        faces.clear();
        if (library) FT_Done_FreeType(library);
    }
};

FaceCache& Cache() {
    static FaceCache cache;
    return cache;
}

} // namespace

FontFace::FontFace(std::string path, std::unique_ptr<Handle> handle)
    : path_(std::move(path)), handle_(std::move(handle)) {
    FT_Face face = handle_->face;
    familyName_ = face->family_name ? face->family_name : "";
    styleName_ = face->style_name ? face->style_name : "";
    // A face that reports no units keeps the default, so Scale never divides by zero.
    if (face->units_per_EM > 0) unitsPerEm_ = face->units_per_EM;
    ascender_ = face->ascender;
    descender_ = face->descender;
    height_ = face->height;
    hasKerning_ = FT_HAS_KERNING(face);
}

FontFace::~FontFace() = default;

FontFace* FontFace::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto found = cache.faces.find(path); found != cache.faces.end()) return found->second.get();
    std::unique_ptr<FontFace> loaded;
    auto handle = std::make_unique<Handle>();
    // Without a library the error is set by hand, so the load takes the ordinary failure path.
    FT_Error error = cache.library ? FT_New_Face(cache.library, path.c_str(), 0, &handle->face) : 1;
    // Bitmap-only fonts are refused because the metrics rely on design units. The handle then
    // closes the opened face on return.
    if (error == 0 && FT_IS_SCALABLE(handle->face)) {
        loaded.reset(new FontFace(path, std::move(handle)));
    } else {
        Debug::LogWarning("Font file could not be loaded: " + path);
    }
    // Failures are stored as null, so a bad path is neither opened nor reported again.
    return cache.faces.emplace(path, std::move(loaded)).first->second.get();
}

unsigned FontFace::GlyphIndex(char32_t c) const { return FT_Get_Char_Index(handle_->face, c); }

bool FontFace::HasGlyph(char32_t c) const { return GlyphIndex(c) != 0; }

float FontFace::Advance(char32_t c, float pixelSize) {
    auto found = advances_.find(c);
    if (found == advances_.end()) {
        FT_Fixed advance = 0;
        // FT_LOAD_NO_SCALE gives design units whatever size Bitmap last set on the face. An
        // advance of 1024 in a 2048-unit font is 8 pixels at size 16. A failed lookup is cached as
        // 0.
        if (FT_Get_Advance(handle_->face, GlyphIndex(c), FT_LOAD_NO_SCALE, &advance) != 0) advance = 0;
        found = advances_.emplace(c, static_cast<int32_t>(advance)).first;
    }
    return found->second * Scale(pixelSize);
}

float FontFace::Kerning(char32_t left, char32_t right, float pixelSize) const {
    if (!hasKerning_) return 0;
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(handle_->face, GlyphIndex(left), GlyphIndex(right), FT_KERNING_UNSCALED, &delta) != 0) return 0;
    return delta.x * Scale(pixelSize);
}

const GlyphBitmap& FontFace::Bitmap(char32_t c, int32_t pixelSize) {
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | c;
    auto found = bitmaps_.find(key);
    if (found != bitmaps_.end()) return found->second;
    // The entry is made before drawing, so a failed glyph stays cached as empty. References to map
    // elements survive rehashing, so bitmaps returned earlier remain valid.
    GlyphBitmap& bitmap = bitmaps_[key];
    FT_Face face = handle_->face;
    if (pixelSize < 1 || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Glyph(face, GlyphIndex(c), FT_LOAD_RENDER) != 0)
        return bitmap;
    const FT_Bitmap& drawn = face->glyph->bitmap;
    if (drawn.pixel_mode != FT_PIXEL_MODE_GRAY) return bitmap;
    bitmap.width = static_cast<int32_t>(drawn.width);
    bitmap.height = static_cast<int32_t>(drawn.rows);
    bitmap.left = face->glyph->bitmap_left;
    bitmap.top = face->glyph->bitmap_top;
    // The pixels are copied because the face's glyph slot is overwritten by the next glyph loaded.
    // Copying by row drops any padding, as pitch can exceed the width.
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (int32_t row = 0; row < bitmap.height; ++row) {
        const unsigned char* source = drawn.buffer + static_cast<std::ptrdiff_t>(row) * drawn.pitch;
        std::copy(source, source + bitmap.width,
                  bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width);
    }
    return bitmap;
}

} // namespace engine
