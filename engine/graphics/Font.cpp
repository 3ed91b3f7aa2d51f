/*
 * Turns a font name or path into faces that can draw text, falling back step by step. The path is
 * resolved once at construction, while faces are loaded only when first asked for. Face settles
 * which file serves a style, and FaceFor then looks for a glyph there before trying the shared
 * fallback list. The face pointers are borrowed from the cache behind FontFace::Load.
 */
#include "engine/graphics/Font.h"

#include "engine/core/Debug.h"
#include "engine/graphics/FontFace.h"

#include <array>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

constexpr const char* defaultFontFile = "DejaVuSans.ttf";

// Faces searched, in order, for characters a font lacks.
constexpr std::array fallbackFiles = {
    defaultFontFile, "NotoSansCJK-Regular.ttc", "Loma.ttf", "Garuda.ttf", "Waree.ttf", "Norasi.ttf",
};

std::string Resolve(const std::string& file) {
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file;
    // Only the file name is looked up, so a missing "fonts/Loma.ttf" can still be found as
    // "Loma.ttf" in the system folder.
    return FontFiles::Find(std::filesystem::path(file).filename().string()).value_or(file);
}

FontFace* LoadStyled(const std::string& path, FontStyle style) {
    return FontFace::Load(FontFiles::StyleVariant(path, style));
}

// The fallback faces that exist, in the style, found once.
const std::vector<FontFace*>& FallbackFaces(FontStyle style) {
    static std::array<std::optional<std::vector<FontFace*>>, 4> faces;
    auto& found = faces[static_cast<int>(style)];
    // An empty list counts as found too, so absent files are not looked up again. Null faces are
    // left out, which lets FaceFor use each entry unchecked.
    if (!found) {
        found.emplace();
        for (const char* file : fallbackFiles) {
            auto path = FontFiles::Find(file);
            FontFace* face = path ? LoadStyled(*path, style) : nullptr;
            if (face) found->push_back(face);
        }
    }
    return *found;
}

} // namespace

Font::Font(const std::string& file, std::string name) : name_(std::move(name)), path_(Resolve(file)) {
    if (name_.empty()) name_ = std::filesystem::path(file).stem().string();
}

std::shared_ptr<Font> Font::GetDefault() {
    static const auto font = std::make_shared<Font>(defaultFontFile, "LegacyRuntime");
    return font;
}

std::string Font::familyName() const {
    FontFace* face = Face(FontStyle::Normal);
    return face ? face->familyName() : std::string();
}

bool Font::HasCharacter(char32_t c) const {
    // Loads path_ directly, since Face could answer with the default font's glyphs.
    FontFace* face = FontFace::Load(path_);
    return face && face->HasGlyph(c);
}

FontFace* Font::Face(FontStyle style) const {
    auto& cached = faces_[static_cast<int>(style)];
    if (cached) return *cached;
    FontFace* face = LoadStyled(path_, style);
    // Covers a style file that exists but cannot be loaded.
    if (!face) face = FontFace::Load(path_);
    // The check against the default font stops it from calling itself without end.
    if (!face && this != GetDefault().get()) {
        Debug::LogWarning("Font '" + name_ + "' uses the default font in place of " + path_);
        face = GetDefault()->Face(style);
    }
    // A null result is cached as well, so the warning appears once per style.
    cached = face;
    return face;
}

FontFace* Font::FaceFor(char32_t c, FontStyle style) const {
    FontFace* primary = Face(style);
    if (primary && primary->HasGlyph(c)) return primary;
    for (FontFace* face : FallbackFaces(style)) {
        if (face->HasGlyph(c)) return face;
    }
    return primary;
}

} // namespace engine
