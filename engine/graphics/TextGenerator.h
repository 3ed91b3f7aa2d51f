#pragma once
#include "engine/graphics/Font.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// What a text is laid out with. Sizes are in pixels.
struct TextGenerationSettings {
    std::shared_ptr<Font> font; // null: the default font
    int32_t fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool richText = true;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Vector2 generationExtents; // the box the text is laid out in
    Vector2 pivot;             // the box's pivot: positions are relative to it
    bool resizeTextForBestFit = false;
    int32_t resizeTextMinSize = 10;
    int32_t resizeTextMaxSize = 40;

    friend bool operator==(const TextGenerationSettings&, const TextGenerationSettings&) = default;
};

// One position of the text for carets and hit tests: the left edge of a
// character on its line's top (y grows upwards) and its advance.
struct UICharInfo {
    Vector2 cursorPos;
    float charWidth = 0;
};

struct UILineInfo {
    int32_t startCharIdx = 0; // UTF-16 index of the line's first character
    float height = 0;         // line height × line spacing at the line's largest size
    float topY = 0;
    float width = 0;          // the widest extent of its characters (spaces a wrap broke at excluded)
};

class FontFace;

// One drawn character of the laid-out text: the face and pixel size it is drawn
// with, its pen position on the baseline and the colour a rich-text tag gives it.
struct UIGlyphInfo {
    char32_t code = 0;
    FontFace* face = nullptr;
    float size = 0;
    Vector2 origin;
    std::optional<Color> color;
};

// Measures and lays out text with FreeType advances: lines wrapped at spaces (anywhere
// in CJK and Thai text, and inside words wider than the box), alignment in the box,
// vertical truncation and best fit. Main thread only.
class TextGenerator {
public:
    // Lays the text out; the results below describe the last call. Repeating a call
    // with the same text and settings reuses the previous layout.
    bool Populate(const std::string& text, const TextGenerationSettings& settings);

    // The widest line with no wrapping, at the settings' font size.
    float GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings);
    // The height of all lines wrapped to the box width (when wrapping), with no truncation.
    float GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings);

    const std::vector<UILineInfo>& lines() const { return lines_; }
    // One entry per UTF-16 code unit of the visible text (tags included, with no width),
    // then one for the caret after its end.
    const std::vector<UICharInfo>& characters() const { return characters_; }
    // The characters of the kept lines that draw something (not spaces or line breaks).
    const std::vector<UIGlyphInfo>& glyphs() const { return glyphs_; }
    int32_t lineCount() const { return static_cast<int32_t>(lines_.size()); }
    int32_t characterCount() const { return static_cast<int32_t>(characters_.size()); }
    // UTF-16 code units of the source that lie in the lines kept by vertical truncation.
    int32_t characterCountVisible() const { return characterCountVisible_; }
    // The size best fit chose; the settings' size without best fit.
    int32_t fontSizeUsedForBestFit() const { return fontSizeUsed_; }

private:
    std::string text_;
    TextGenerationSettings settings_;
    bool populated_ = false;
    std::vector<UILineInfo> lines_;
    std::vector<UICharInfo> characters_;
    std::vector<UIGlyphInfo> glyphs_;
    int32_t characterCountVisible_ = 0;
    int32_t fontSizeUsed_ = 0;
};

} // namespace engine
