/*
 * Checks how TextGenerator measures and lays out text: widths, line breaks, rich text, fallback
 * fonts, best fit, truncation and alignment. Expected values are not fixed numbers, since these
 * depend on the installed fonts. They come from FreeType directly, from the line height of the
 * face, or from measuring another text that must come out the same. Populate fills lines and
 * characters for a box, while the preferred sizes are asked for without it.
 */
#include "engine/graphics/FontFace.h"
#include "engine/graphics/TextGenerator.h"
#include "engine/graphics/Utf8.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

namespace engine {
namespace {

// The extents are the box the text is laid out in. Everything else keeps its default, so a test
// changes only the fields it is about.
TextGenerationSettings Settings(float width, float height, int32_t size = 20) {
    TextGenerationSettings s;
    s.fontSize = size;
    s.generationExtents = {width, height};
    return s;
}

// The box of zero size does not matter: the preferred width is that of the text without wrapping.
float PreferredWidth(const std::string& text, int32_t size = 20, FontStyle style = FontStyle::Normal, bool rich = true) {
    TextGenerationSettings s = Settings(0, 0, size);
    s.fontStyle = style;
    s.richText = rich;
    return TextGenerator().GetPreferredWidth(text, s);
}

// The lines of an ASCII text as the generator split them.
std::vector<std::string> LineTexts(const TextGenerator& gen, const std::string& text) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < gen.lineCount(); ++i) {
        // startCharIdx counts UTF-16 units. It can serve as a byte offset here only because the
        // text is ASCII.
        std::size_t begin = gen.lines()[i].startCharIdx;
        // A line reaches up to the start of the next one, so the spaces or newline at which it
        // broke stay at its end. The last line runs to the end of the text.
        std::size_t end = i + 1 < gen.lineCount() ? gen.lines()[i + 1].startCharIdx : text.size();
        out.push_back(text.substr(begin, end - begin));
    }
    return out;
}

// Sum of the pen advances FreeType gives when it loads each glyph at the pixel size
// itself (unhinted, 26.6 fixed point), with the face's kerning.
float FreeTypeWidth(const std::string& path, const std::u32string& text, int size) {
    FT_Library library;
    FT_Face face;
    EXPECT_EQ(FT_Init_FreeType(&library), 0);
    EXPECT_EQ(FT_New_Face(library, path.c_str(), 0, &face), 0);
    // A width of 0 tells FreeType to use the height for both.
    FT_Set_Pixel_Sizes(face, 0, size);
    FT_Pos pen = 0;
    FT_UInt previous = 0;
    for (char32_t c : text) {
        FT_UInt glyph = FT_Get_Char_Index(face, c);
        // The first glyph has no left neighbour, and previous is 0 for it, so no kerning is looked
        // up.
        if (previous && FT_HAS_KERNING(face)) {
            FT_Vector kern;
            // Unfitted kerning stays in fractions of a pixel. The default mode would round it to
            // whole pixels and drift away from the unhinted advances.
            FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNFITTED, &kern);
            pen += kern.x;
        }
        // Hinting could round the advances to whole pixels, and the sum would no longer match the
        // generator.
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING);
        pen += face->glyph->advance.x;
        previous = glyph;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    // In 26.6 fixed point 64 units are one pixel, so a pen of 96 is 1.5 pixels.
    return pen / 64.0f;
}

TEST(TextGeneratorTest, PreferredWidthIsTheSumOfFreeTypeAdvancesAndGrowsWithTheText) {
    const std::string path = Font::GetDefault()->path();
    float previous = 0;
    for (std::string text : {"T", "To", "Tow", "Towel", "Towel AVA", "Towel AVA Yo!"}) {
        float width = PreferredWidth(text, 32);
        EXPECT_NEAR(width, FreeTypeWidth(path, DecodeUtf8(text), 32), 0.05f) << text;
        EXPECT_GT(width, previous) << text;
        previous = width;
    }
    // Kerning is applied: "AV" is narrower than "A" and "V" apart.
    EXPECT_LT(PreferredWidth("AV", 32), PreferredWidth("A", 32) + PreferredWidth("V", 32));
    // Unhinted advances grow in step with the size, so twice the size gives twice the width.
    EXPECT_NEAR(PreferredWidth("Towel", 64), 2 * PreferredWidth("Towel", 32), 0.01f);
    EXPECT_GT(PreferredWidth("Towel", 32, FontStyle::Bold), PreferredWidth("Towel", 32));
}

// Spaces at a break stay on the line they end, even two of them. A word longer than the box is cut
// where the box is full, and its rest shares a line with the next word, as "ij kl" does. A newline
// at the end opens one more, empty line.
TEST(TextGeneratorTest, WrapsAtSpacesNewlinesAndInsideOverlongWordsAndCjk) {
    struct Case {
        std::string text;
        std::string widthOf; // the box is as wide as this text (plus a little)
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"the quick brown fox jumps", "the quick brown", {"the quick brown ", "fox jumps"}},
        {"the quick brown fox jumps", "brown fox", {"the quick ", "brown fox ", "jumps"}},
        {"one  two", "one", {"one  ", "two"}},
        {"ab\ncd\n", "abcdefgh", {"ab\n", "cd\n", ""}},
        {"abcdefghij kl", "abcd", {"abcd", "efgh", "ij kl"}},
        {"x", "", {"x"}},
    };
    for (const auto& c : cases) {
        // The extra half pixel keeps rounding from wrapping a text that fits exactly. An empty
        // widthOf stands for a box of no width.
        float width = c.widthOf.empty() ? 0 : PreferredWidth(c.widthOf) + 0.5f;
        TextGenerator gen;
        gen.Populate(c.text, Settings(width, 1000));
        EXPECT_EQ(LineTexts(gen, c.text), c.lines) << c.text;
        for (const auto& line : gen.lines()) {
            // Only a single character in a box of no width may stick out, because a line takes at
            // least one character. The spaces at the end of a wrapped line do not count in its
            // width, or "the quick brown " would be too wide here.
            if (line.width > width) {
                EXPECT_EQ(gen.lineCount(), 1) << c.text;
            }
            // Holds for the empty last line of "ab\ncd\n" too: it starts at 6, the entry that
            // characters() has past the end of the text.
            EXPECT_EQ(gen.characters()[line.startCharIdx].cursorPos.x, 0) << c.text;
        }
    }
    // Chinese breaks between any two characters; every line holds at most two of them.
    const std::string chinese = "你好世界朋友";
    TextGenerator gen;
    gen.Populate(chinese, Settings(PreferredWidth("你好") + 0.5f, 1000));
    ASSERT_EQ(gen.lineCount(), 3);
    // Each of these characters is one UTF-16 unit but three bytes in UTF-8, so the second line
    // starts at 2 and not at 6.
    EXPECT_EQ(gen.lines()[1].startCharIdx, 2);
    EXPECT_EQ(gen.lines()[2].startCharIdx, 4);
}

TEST(TextGeneratorTest, PreferredHeightCountsWrappedLinesWithLineSpacing) {
    auto face = Font::GetDefault()->Face(FontStyle::Normal);
    const float line = face->LineHeight(20);
    TextGenerationSettings s = Settings(PreferredWidth("brown fox") + 0.5f, 10);
    // The box breaks this into "the quick", "brown fox" and "jumps", hence three lines.
    EXPECT_NEAR(TextGenerator().GetPreferredHeight("the quick brown fox jumps", s), 3 * line, 0.001f);
    s.lineSpacing = 1.5f;
    // The spacing applies to each line, the last one included, so two lines at 1.5 are three line
    // heights.
    EXPECT_NEAR(TextGenerator().GetPreferredHeight("the quick\nbrown", s), 2 * line * 1.5f, 0.001f);
    // A line takes the height of its largest size.
    EXPECT_NEAR(TextGenerator().GetPreferredHeight("a <size=40>b</size>\nc", s), (face->LineHeight(40) + line) * 1.5f,
                0.001f);
}

TEST(TextGeneratorTest, RichTextTagsAreNotMeasuredUnlessMalformed) {
    struct Case {
        std::string rich;
        std::string plain;
        FontStyle plainStyle = FontStyle::Normal;
    };
    const std::vector<Case> cases = {
        {"<color=#ff0000>Hello</color> you", "Hello you"},
        {"<color=red>Hi</color>", "Hi"},
        {"<color=#FF000080>Hi</color>", "Hi"},
        {"<b>Hello</b>", "Hello", FontStyle::Bold},
        {"<i><b>Hi</b></i>", "Hi", FontStyle::BoldAndItalic},
        {"<size=20>Hello</size>", "Hello"},
    };
    // Bold and italic change the advances, so the plain text is measured in the style that the
    // tags ask for.
    for (const auto& c : cases) EXPECT_NEAR(PreferredWidth(c.rich), PreferredWidth(c.plain, 20, c.plainStyle), 0.001f) << c.rich;

    // A size tag sets the size of its run only.
    EXPECT_NEAR(PreferredWidth("a<size=40>b</size>"), PreferredWidth("a") + PreferredWidth("b", 40), 0.01f);

    for (std::string malformed : {"<color=nope>a</color>", "<b>a", "a</b>", "<size=x>a</size>", "<size=0>a</size>",
                                  "<color=#ff00x0>a</color>", "<u>a</u>", "<b>a</i>", "<b=1>a</b>", "a < b > c"}) {
        // A malformed tag must measure the same with rich text on as with it off.
        EXPECT_NEAR(PreferredWidth(malformed), PreferredWidth(malformed, 20, FontStyle::Normal, false), 0.001f)
            << malformed;
        // Equal widths alone would also hold if the tags were dropped both times. Being wider than
        // two letters shows that they were measured as text.
        EXPECT_GT(PreferredWidth(malformed), PreferredWidth("a") * 2) << malformed;
    }
    // With rich text off the tags are plain text.
    EXPECT_GT(PreferredWidth("<b>a</b>", 20, FontStyle::Normal, false), PreferredWidth("a", 20, FontStyle::Bold) * 3);
}

TEST(TextGeneratorTest, TagsKeepTheirPlaceInTheCharacterPositions) {
    TextGenerator gen;
    const std::string text = "a<b>b</b>c";
    gen.Populate(text, Settings(500, 100));
    // One entry for each of the 10 source characters, tags included, plus one for the position
    // after the last.
    ASSERT_EQ(gen.characterCount(), static_cast<int32_t>(text.size()) + 1);
    const auto& chars = gen.characters();
    EXPECT_GT(chars[0].charWidth, 0);
    // Entries 1 to 3 are the opening tag. They have no width and sit where the pen stands after
    // the a, so indexes into the source stay valid as cursor positions.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(chars[i].charWidth, 0) << i;
        EXPECT_FLOAT_EQ(chars[i].cursorPos.x, chars[0].charWidth) << i;
    }
    EXPECT_FLOAT_EQ(chars[4].cursorPos.x, chars[0].charWidth);
    // The closing tag fills 5 to 8 without moving the pen, so c at 9 follows directly on b at 4.
    EXPECT_FLOAT_EQ(chars[9].cursorPos.x, chars[4].cursorPos.x + chars[4].charWidth);
    EXPECT_FLOAT_EQ(chars.back().cursorPos.x, chars[9].cursorPos.x + chars[9].charWidth);
}

TEST(TextGeneratorTest, CjkAndThaiAreMeasuredWithFallbackFaces) {
    struct Case {
        std::string text;
        char32_t code;
        std::string family;
    };
    const std::vector<Case> cases = {
        {"你好", U'你', "Noto Sans CJK"},
        {"こんにちは", U'こ', "Noto Sans CJK"},
        {"สวัสดี", U'ส', "Loma"},
    };
    auto font = Font::GetDefault();
    for (const auto& c : cases) {
        // The default font must lack the character, or the fallback would not be put to use.
        EXPECT_FALSE(font->HasCharacter(c.code));
        FontFace* face = font->FaceFor(c.code, FontStyle::Normal);
        ASSERT_NE(face, nullptr);
        EXPECT_NE(face->familyName().find(c.family), std::string::npos) << face->familyName();
        EXPECT_GT(PreferredWidth(c.text), 0) << c.text;
        // The whole text is measured with the one face found for its first character, so the match
        // shows that the rest is taken from that face as well.
        EXPECT_NEAR(PreferredWidth(c.text), FreeTypeWidth(face->path(), DecodeUtf8(c.text), 20), 0.05f) << c.text;
    }
    // Bold text takes the bold file of the fallback family.
    EXPECT_NE(font->FaceFor(U'你', FontStyle::Bold)->path().find("Bold"), std::string::npos);
}

TEST(TextGeneratorTest, BestFitTakesTheLargestSizeThatFitsAndRespectsTheMinimum) {
    const std::string text = "the quick brown fox jumps over the lazy dog";
    TextGenerationSettings s = Settings(200, 60);
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 8;
    s.resizeTextMaxSize = 60;
    TextGenerator gen;
    gen.Populate(text, s);
    const int32_t chosen = gen.fontSizeUsedForBestFit();
    // Strictly between the limits, so that the box decided the size and not the minimum or the
    // maximum.
    ASSERT_GT(chosen, 8);
    ASSERT_LT(chosen, 60);
    EXPECT_EQ(gen.characterCountVisible(), static_cast<int32_t>(text.size()));
    // Measures the same text at a fixed size in the same box, independent of best fit.
    auto heightAt = [&](int32_t size) {
        TextGenerationSettings fixed = Settings(200, 60, size);
        return TextGenerator().GetPreferredHeight(text, fixed);
    };
    EXPECT_LE(heightAt(chosen), 60);
    // One size larger no longer fits, which makes the chosen size the largest and not just one
    // that fits.
    EXPECT_GT(heightAt(chosen + 1), 60);

    // Room enough: the maximum. No room: the minimum.
    s.generationExtents = {5000, 500};
    gen.Populate(text, s);
    EXPECT_EQ(gen.fontSizeUsedForBestFit(), 60);
    s.generationExtents = {20, 5};
    gen.Populate(text, s);
    // The minimum is kept even though the text does not fit the box at that size.
    EXPECT_EQ(gen.fontSizeUsedForBestFit(), 8);
    // Without wrapping the widest line must fit too.
    s.generationExtents = {200, 500};
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    gen.Populate(text, s);
    // Without wrapping the text is one line, so its preferred width is the width to compare with
    // the box.
    EXPECT_LE(PreferredWidth(text, gen.fontSizeUsedForBestFit()), 200);
    EXPECT_GT(PreferredWidth(text, gen.fontSizeUsedForBestFit() + 1), 200);
}

// Newlines count as visible characters: "one\n" and "two\n" make 8, and "three" brings it to 13. A
// line that fits only in part is dropped whole, so a height of 2.5 lines shows 2, while exactly 3
// lines still fit.
TEST(TextGeneratorTest, VerticalTruncationKeepsTheLinesThatFit) {
    const float line = Font::GetDefault()->Face(FontStyle::Normal)->LineHeight(20);
    const std::string text = "one\ntwo\nthree";
    struct Case {
        float height;
        VerticalWrapMode mode;
        int32_t lines;
        int32_t visible;
    };
    const std::vector<Case> cases = {
        {line * 2.5f, VerticalWrapMode::Truncate, 2, 8},
        {line * 3, VerticalWrapMode::Truncate, 3, 13},
        {line * 0.5f, VerticalWrapMode::Truncate, 0, 0},
        {line * 0.5f, VerticalWrapMode::Overflow, 3, 13},
    };
    for (const auto& c : cases) {
        TextGenerationSettings s = Settings(500, c.height);
        s.verticalOverflow = c.mode;
        TextGenerator gen;
        gen.Populate(text, s);
        EXPECT_EQ(gen.lineCount(), c.lines) << c.height;
        EXPECT_EQ(gen.characterCountVisible(), c.visible) << c.height;
        // The entry past the end is there even when no line fits, so the count is then 1.
        EXPECT_EQ(gen.characterCount(), c.visible + 1) << c.height;
    }
}

TEST(TextGeneratorTest, AlignmentPlacesTheLinesInTheBox) {
    const float width = PreferredWidth("Hi");
    const float line = Font::GetDefault()->Face(FontStyle::Normal)->LineHeight(20);
    // The nine anchors run row by row from the top left: the remainder by 3 is the column and the
    // quotient the row. Anchor 4 gives 0.5 for both, the middle.
    for (int anchor = 0; anchor < 9; ++anchor) {
        TextGenerationSettings s = Settings(300, 100);
        s.textAnchor = static_cast<TextAnchor>(anchor);
        s.pivot = {0.5f, 0.5f};
        TextGenerator gen;
        gen.Populate("Hi", s);
        const float ax = (anchor % 3) * 0.5f, ay = (anchor / 3) * 0.5f;
        // A pivot of 0.5 puts the origin in the middle of the box, so its left edge is at -150 and
        // its top at 50, with y pointing up. The space left over, 300 - width, is shared out by
        // the anchor.
        EXPECT_NEAR(gen.characters()[0].cursorPos.x, -150 + (300 - width) * ax, 0.001f) << anchor;
        EXPECT_NEAR(gen.lines()[0].topY, 50 - (100 - line) * ay, 0.001f) << anchor;
    }
}

TEST(TextGeneratorTest, AMissingFontFileFallsBackToTheDefaultWithAWarning) {
    testing_support::LogCapture log;
    TextGenerationSettings s = Settings(0, 0);
    s.font = std::make_shared<Font>("/nonexistent/Missing.ttf");
    // Measuring with the missing font must give the width that the default font gives.
    EXPECT_NEAR(TextGenerator().GetPreferredWidth("Hello", s), PreferredWidth("Hello"), 0.001f);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Missing"));
    // The Font object takes on the family of the face it fell back to.
    EXPECT_EQ(s.font->familyName(), "DejaVu Sans");
}

// The file for a style is found from the name of the regular one, and families name theirs
// differently: italic is Oblique in one and Italic in another. In the last case the style has no
// file of its own, so the regular file stays.
TEST(TextGeneratorTest, FontStylesPickTheFamilyFiles) {
    struct Case {
        std::string regular;
        FontStyle style;
        std::string file;
    };
    const std::vector<Case> cases = {
        {"DejaVuSans.ttf", FontStyle::Normal, "DejaVuSans.ttf"},
        {"DejaVuSans.ttf", FontStyle::Bold, "DejaVuSans-Bold.ttf"},
        {"DejaVuSans.ttf", FontStyle::Italic, "DejaVuSans-Oblique.ttf"},
        {"DejaVuSans.ttf", FontStyle::BoldAndItalic, "DejaVuSans-BoldOblique.ttf"},
        {"Laksaman.ttf", FontStyle::Italic, "Laksaman-Italic.ttf"},
        {"Laksaman.ttf", FontStyle::BoldAndItalic, "Laksaman-BoldItalic.ttf"},
        {"DejaVuMathTeXGyre.ttf", FontStyle::Bold, "DejaVuMathTeXGyre.ttf"},
    };
    for (const auto& c : cases) {
        Font font(c.regular);
        // The slash makes the whole file name count, not just its ending.
        EXPECT_TRUE(font.Face(c.style)->path().ends_with("/" + c.file)) << c.file;
    }
    // The name of a font is its file name without the extension.
    EXPECT_EQ(Font("DejaVuSans.ttf").name(), "DejaVuSans");
}

} // namespace
} // namespace engine
