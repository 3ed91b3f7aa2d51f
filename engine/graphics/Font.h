#pragma once
#include "engine/graphics/FontFiles.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class FontFace;

// A font asset: a name and the font file it draws with. Styles use the family's
// bold and oblique files beside it; characters its faces lack are taken from
// fallback faces (DejaVu Sans, Noto Sans CJK for Chinese and Japanese, a TLWG face
// for Thai). A file that cannot be loaded falls back to the default font.
class Font {
public:
    // `file` is a path, or a file name looked up below the system font folder.
    explicit Font(const std::string& file, std::string name = {});

    // The engine's built-in font: DejaVu Sans, named "LegacyRuntime".
    static std::shared_ptr<Font> GetDefault();

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }
    // The resolved file path; the file as given when it was not found.
    const std::string& path() const { return path_; }
    // The family name the file declares (the default font's when it cannot be loaded).
    std::string familyName() const;
    // Whether this font's own regular face has a glyph for the code point.
    bool HasCharacter(char32_t c) const;

    // The face of the style: the style file when it exists, else the regular one,
    // else the default font's. Null only when not even the default font loads.
    FontFace* Face(FontStyle style) const;
    // The face that draws the code point: Face(style) when it has the glyph, else
    // the first fallback face that has it, else Face(style) (missing-glyph box).
    FontFace* FaceFor(char32_t c, FontStyle style) const;

private:
    std::string name_;
    std::string path_;
    // Face(style) for each style, found once: text asks for it with every character.
    mutable std::array<std::optional<FontFace*>, 4> faces_;
};

} // namespace engine
