/*
 * Turns a string into positioned lines, caret entries and drawable glyphs. Populate parses the
 * rich text, picks a font size, and has Layout measure the glyphs and break them into lines; it
 * then drops lines that overflow the box, aligns the rest and fills the result vectors. Layout
 * works in line-relative x only, and Populate adds the box, pivot and anchor. The preferred-size
 * methods go through Populate too, so they replace the stored results.
 */
#include "engine/graphics/TextGenerator.h"

#include "engine/graphics/FontFace.h"
#include "engine/graphics/RichText.h"
#include "engine/graphics/Utf8.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Widths are compared with a little slack so that a text measured at its own
// preferred width fits in it.
constexpr float slack = 0.001f;

// One parsed character with its measurements; x is only meaningful once BreakLines has placed the
// glyph, and is rewritten when its word moves to the next line.
struct Glyph {
    char32_t code = 0;
    int32_t index = 0; // UTF-16 index in the source
    int units = 1;     // UTF-16 length
    float size = 0;
    FontFace* face = nullptr;
    float advance = 0;
    float x = 0; // left edge on its line
    std::optional<Color> color;
};

// A half-open range [begin, end) into Layout::glyphs; consecutive lines share their boundary, so
// together they cover each glyph once.
struct Line {
    std::size_t begin = 0; // glyph range
    std::size_t end = 0;
    float width = 0;
    float height = 0;
    float size = 0; // the largest size on it
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Scripts written without spaces between words: a line may break before or after
// any of their characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x0E00 && c <= 0x0E7F) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Thai vowel and tone marks sit on the previous letter and never start a line.
bool IsThaiMark(char32_t c) { return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E); }

// Tags can only add bold or italic to the base style, never take it away: a Bold base with an
// italic tag gives BoldAndItalic.
FontStyle Combine(FontStyle base, bool bold, bool italic) {
    bold = bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
    italic = italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
    return bold ? (italic ? FontStyle::BoldAndItalic : FontStyle::Bold) : (italic ? FontStyle::Italic : FontStyle::Normal);
}

// One complete layout at one font size: the constructor measures each character and then breaks
// lines, so glyphs and lines are ready to read afterwards. Best fit builds one of these per size
// it tries.
class Layout {
public:
    Layout(const Font& font, const StyledText& text, const TextGenerationSettings& settings, int32_t size)
        : primary_(font.Face(settings.fontStyle)), size_(static_cast<float>(std::max(size, 0))),
          lineSpacing_(settings.lineSpacing) {
        for (const StyledChar& c : text.chars) {
            Glyph g;
            g.code = c.code;
            g.index = c.index;
            g.units = Utf16Length(c.code);
            // A size carried by the character itself overrides the base size, so such text keeps
            // its size while best fit varies the rest.
            g.size = c.size ? static_cast<float>(*c.size) : size_;
            g.color = c.color;
            g.face = font.FaceFor(c.code, Combine(settings.fontStyle, c.bold, c.italic));
            // Control characters such as the newline, and characters with no face, keep a zero
            // advance.
            if (g.face && c.code >= 0x20) g.advance = g.face->Advance(c.code, g.size);
            glyphs.push_back(g);
        }
        bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
        // An infinite width lets the same breaking code serve the unwrapped case, where only
        // newlines end a line.
        BreakLines(wrap ? settings.generationExtents.x : std::numeric_limits<float>::infinity());
    }

    float Width() const {
        float width = 0;
        for (const Line& line : lines) width = std::max(width, line.width);
        return width;
    }
    // The distance from a line's top to its baseline.
    float Ascent(const Line& line) const { return primary_ ? primary_->Ascender(line.size) : 0; }
    // Height of the first count lines; count must not exceed lines.size().
    float Height(std::size_t count) const {
        float height = 0;
        for (std::size_t i = 0; i < count; ++i) height += lines[i].height;
        return height;
    }

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;

private:
    float Kerning(const Glyph& left, const Glyph& right) const {
        // Kerning is only looked up between glyphs of the same face and size; a change of either,
        // as at a tag, gives none.
        if (left.face != right.face || left.size != right.size || !left.face) return 0;
        return left.face->Kerning(left.code, right.code, left.size);
    }

    bool CanBreakBefore(std::size_t i) const {
        char32_t prev = glyphs[i - 1].code, c = glyphs[i].code;
        // Refusing a break before a space keeps it with the word it follows; the break comes
        // before the next word instead.
        if (IsSpace(c) || IsThaiMark(c)) return false;
        return IsSpace(prev) || BreaksAnywhere(prev) || BreaksAnywhere(c);
    }

    // Trimming affects only the measured width: the trimmed spaces stay in the line's range, so
    // they still get caret entries.
    void Close(std::size_t begin, std::size_t end, bool trimSpaces) {
        Line line{begin, end};
        std::size_t last = end;
        while (trimSpaces && last > begin && IsSpace(glyphs[last - 1].code)) --last;
        if (last > begin) line.width = glyphs[last - 1].x + glyphs[last - 1].advance;
        float size = size_;
        if (end > begin) {
            // Starting from zero lets a line made wholly of smaller text be shorter than the base
            // size; only an empty line falls back to the base size.
            size = 0;
            for (std::size_t i = begin; i < end; ++i) size = std::max(size, glyphs[i].size);
        }
        line.size = size;
        // Height comes from the primary face even where other faces supply glyphs, so a
        // substituted character does not change the line spacing.
        line.height = (primary_ ? primary_->LineHeight(size) : 0) * lineSpacing_;
        lines.push_back(line);
    }

    // Greedy breaking: a glyph that would pass the width moves its word (from the last
    // break opportunity) to the next line, or itself when the word fills the line.
    // Spaces never move: they hang at the end of the line.
    void BreakLines(float wrapWidth) {
        std::size_t start = 0, lastBreak = 0;
        float pen = 0;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            Glyph& g = glyphs[i];
            if (g.code == U'\n') {
                // The newline belongs to the line it ends. With x at the pen and no advance, it
                // makes the line's width equal the pen position.
                g.x = pen;
                Close(start, i + 1, false);
                start = lastBreak = i + 1;
                pen = 0;
                continue;
            }
            float kern = i > start ? Kerning(glyphs[i - 1], g) : 0;
            if (i > start && CanBreakBefore(i)) lastBreak = i;
            // The first glyph of a line is always accepted, however wide, so every line takes at
            // least one glyph and the loop moves forward.
            if (i > start && !IsSpace(g.code) && pen + kern + g.advance > wrapWidth + slack) {
                // With glyphs 10 wide, no kerning and a width of 30, "ab cd" overflows at c: the
                // last break is index 3, so the line is "ab " with width 20 and c starts the next.
                // In "abcd" there is no break, so d itself moves.
                std::size_t at = lastBreak > start ? lastBreak : i;
                Close(start, at, true);
                start = lastBreak = at;
                pen = 0;
                // The loop's increment brings i back to at, so the moved glyphs are placed again
                // from pen 0 without kerning against the previous line. Since at is greater than
                // start, the subtraction cannot wrap below zero.
                i = at - 1;
                continue;
            }
            g.x = pen + kern;
            pen = g.x + g.advance;
        }
        // Text ending in a newline gets a final empty line for the caret; empty text gets no line
        // at all.
        if (start < glyphs.size() || (!glyphs.empty() && glyphs.back().code == U'\n')) Close(start, glyphs.size(), false);
    }

    FontFace* primary_;
    float size_;
    float lineSpacing_;
};

bool Fits(const Layout& layout, const TextGenerationSettings& settings) {
    // When wrapping, the width counts as fitting and only the height decides.
    bool widthFits = settings.horizontalOverflow == HorizontalWrapMode::Wrap ||
                     layout.Width() <= settings.generationExtents.x + slack;
    return widthFits && layout.Height(layout.lines.size()) <= settings.generationExtents.y + slack;
}

// The largest size in [min, max] whose layout fits the box, or min when none does.
int32_t BestFitSize(const Font& font, const StyledText& text, const TextGenerationSettings& settings) {
    // A maximum below the minimum is raised to it. The search assumes that a size that fails rules
    // out all larger ones: for 10 to 40 it tries 25, then 33 if that fits or 17 if not.
    int32_t low = settings.resizeTextMinSize, high = std::max(settings.resizeTextMaxSize, low), best = low;
    while (low <= high) {
        int32_t mid = low + (high - low) / 2;
        if (Fits(Layout(font, text, settings, mid), settings)) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return best;
}

} // namespace

bool TextGenerator::Populate(const std::string& text, const TextGenerationSettings& settings) {
    // populated_ is needed because a first call with empty text and default settings would
    // otherwise match the initial members and skip the layout.
    if (populated_ && text == text_ && settings == settings_) return true;
    text_ = text;
    settings_ = settings;
    populated_ = true;

    const Font& font = settings.font ? *settings.font : *Font::GetDefault();
    StyledText styled = ParseRichText(text, settings.richText);
    fontSizeUsed_ = settings.resizeTextForBestFit ? BestFitSize(font, styled, settings) : settings.fontSize;
    Layout layout(font, styled, settings, fontSizeUsed_);

    std::size_t visible = layout.lines.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        // Keeps the longest run of whole lines from the top; a first line taller than the box
        // leaves none visible.
        visible = 0;
        while (visible < layout.lines.size() && layout.Height(visible + 1) <= settings.generationExtents.y + slack) ++visible;
    }

    const Vector2 box = settings.generationExtents;
    const auto anchor = static_cast<int>(settings.textAnchor);
    // The anchors are declared row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives
    // alignX 1 and 5 / 3 = 1 gives alignY 0.5.
    const float alignX = (anchor % 3) * 0.5f, alignY = (anchor / 3) * 0.5f;
    const float left = -settings.pivot.x * box.x;
    // With y upwards, a box 100 high, pivot 0.5 and 40 of middle-aligned text, top is 50 - 60 *
    // 0.5 = 20, so the text runs from 20 to -20.
    float top = (1 - settings.pivot.y) * box.y - (box.y - layout.Height(visible)) * alignY;

    lines_.clear();
    characters_.clear();
    glyphs_.clear();
    Vector2 caret{left + box.x * alignX, top};
    // characters_ is indexed by UTF-16 position, so source units without a glyph, such as tags,
    // are padded with zero-width entries at the current caret.
    auto fillTo = [&](int32_t index) {
        while (static_cast<int32_t>(characters_.size()) < index) characters_.push_back({caret, 0});
    };
    for (std::size_t l = 0; l < visible; ++l) {
        const Line& line = layout.lines[l];
        const float x0 = left + (box.x - line.width) * alignX;
        int32_t start = line.begin < line.end ? layout.glyphs[line.begin].index : styled.length;
        lines_.push_back({start, line.height, top, line.width});
        caret = {x0, top};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& g = layout.glyphs[i];
            fillTo(g.index);
            Vector2 position{x0 + g.x, top};
            characters_.push_back({position, g.advance});
            if (g.face && g.code > 0x20 && !IsSpace(g.code))
                glyphs_.push_back({g.code, g.face, g.size, {position.x, top - layout.Ascent(line)}, g.color});
            caret = {position.x + g.advance, top};
            // A character of two UTF-16 units needs a second entry, placed after it, to keep later
            // indices in step.
            if (g.units == 2) characters_.push_back({caret, 0});
        }
        top -= line.height;
    }
    // The count stops where the first hidden line starts: "ab\ncd" with one line kept gives 3. A
    // hidden empty last line has no glyph to ask, so the whole length is used.
    characterCountVisible_ = visible < layout.lines.size() && layout.lines[visible].begin < layout.glyphs.size()
                                 ? layout.glyphs[layout.lines[visible].begin].index
                                 : styled.length;
    // Covers tags that follow the last visible glyph, before the extra end caret is added.
    fillTo(characterCountVisible_);
    characters_.push_back({caret, 0});
    return true;
}

float TextGenerator::GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings) {
    TextGenerationSettings unwrapped = settings;
    unwrapped.horizontalOverflow = HorizontalWrapMode::Overflow;
    unwrapped.verticalOverflow = VerticalWrapMode::Overflow;
    // Best fit would measure at a chosen size instead of the settings' font size.
    unwrapped.resizeTextForBestFit = false;
    Populate(text, unwrapped);
    float width = 0;
    for (const UILineInfo& line : lines_) width = std::max(width, line.width);
    return width;
}

float TextGenerator::GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings) {
    // The horizontal mode is kept, so wrapping at the box width still decides how many lines are
    // added up.
    TextGenerationSettings untruncated = settings;
    untruncated.verticalOverflow = VerticalWrapMode::Overflow;
    untruncated.resizeTextForBestFit = false;
    Populate(text, untruncated);
    float height = 0;
    for (const UILineInfo& line : lines_) height += line.height;
    return height;
}

} // namespace engine
