#include "engine/graphics/Font.h"
#include "engine/graphics/FontFace.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/CanvasFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace engine;

using Pixels = std::set<std::pair<int, int>>;

constexpr int kScreenW = 1000, kScreenH = 600;

// Texts drawn in white in a box at the centre of an overlay canvas (canvas units are
// pixels), compared pixel for pixel with a reference picture the test paints itself:
// the font's own glyphs placed where the box, the anchor and the font's metrics say.
class TextAlignmentRenderTest : public testing_support::CanvasFixture {
protected:
    TextAlignmentRenderTest() { canvas = MakeCanvas(); }

    Text* MakeText(const std::string& s, Vector2 box, int size, TextAnchor anchor) {
        Text* text = Add<Text>(MakeRect("Text", canvas->transform(), box));
        text->text(s);
        text->fontSize(size);
        text->alignment(anchor);
        text->color(Color::white());
        return text;
    }

    // The pixels the frame lights.
    Pixels Drawn() {
        Step();
        const FrameBuffer& frame = renderer.Render();
        Pixels lit;
        for (int y = 0; y < kScreenH; ++y)
            for (int x = 0; x < kScreenW; ++x)
                if (frame.GetPixel(x, y).r > 0) lit.insert({x, y});
        return lit;
    }

    // The pixels the lines light when each line is aligned in the box by the anchor: across
    // by the line's own width, down by the height of all lines, at the given size.
    static Pixels Reference(const std::vector<std::string>& lines, Vector2 box, int size, TextAnchor anchor) {
        FontFace& face = *Font::GetDefault()->Face(FontStyle::Normal);
        const auto a = static_cast<int>(anchor);
        const float alignX = (a % 3) / 2.0f, alignY = (a / 3) / 2.0f;
        const float pixels = static_cast<float>(size);
        const float lineHeight = face.LineHeight(pixels);
        const float textHeight = lineHeight * static_cast<float>(lines.size());
        float top = kScreenH / 2.0f + box.y / 2.0f - (box.y - textHeight) * alignY;
        Pixels lit;
        for (const std::string& line : lines) {
            std::vector<float> pens;
            float pen = 0;
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (i > 0) pen += face.Kerning(line[i - 1], line[i], pixels);
                pens.push_back(pen);
                pen += face.Advance(line[i], pixels);
            }
            const float left = kScreenW / 2.0f - box.x / 2.0f + (box.x - pen) * alignX;
            const long baseline = std::lround(top - face.Ascender(pixels));
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (line[i] == ' ') continue;
                const GlyphBitmap& glyph = face.Bitmap(line[i], size);
                const long x0 = std::lround(left + pens[i]) + glyph.left;
                for (int row = 0; row < glyph.height; ++row)
                    for (int col = 0; col < glyph.width; ++col)
                        if (glyph.coverage[static_cast<std::size_t>(row * glyph.width + col)])
                            lit.insert({static_cast<int>(x0 + col), static_cast<int>(baseline + glyph.top - 1 - row)});
            }
            top -= lineHeight;
        }
        return lit;
    }

    // The width of the text on one line at the size, as the font measures it.
    static float Width(const std::string& s, int size) {
        FontFace& face = *Font::GetDefault()->Face(FontStyle::Normal);
        float width = 0;
        for (std::size_t i = 0; i < s.size(); ++i)
            width += face.Advance(s[i], static_cast<float>(size)) +
                     (i > 0 ? face.Kerning(s[i - 1], s[i], static_cast<float>(size)) : 0.0f);
        return width;
    }

    Canvas* canvas = nullptr;
    FrameRenderer renderer;
};

TEST_F(TextAlignmentRenderTest, EachOfTheNineAnchorsPutsTheTextInItsPlaceOfTheBox) {
    const Vector2 box{300, 160};
    for (int a = 0; a < 9; ++a) {
        const auto anchor = static_cast<TextAnchor>(a);
        Text* text = MakeText("Hello", box, 32, anchor);
        const Pixels drawn = Drawn();
        ASSERT_FALSE(drawn.empty()) << a;
        EXPECT_EQ(drawn, Reference({"Hello"}, box, 32, anchor)) << "anchor " << a;
        GameObject::DestroyImmediate(text->gameObject());
    }
}

// Wrapped at the space where the next word would pass the box's width, each line aligned by
// its own width; the rest of the text sits inside the box.
TEST_F(TextAlignmentRenderTest, WrappedTextBreaksInsideItsBoxAndAlignsEachLine) {
    const int size = 28;
    const Vector2 box{std::ceil(Width("sun and", size)) + 1.0f, 200};
    ASSERT_GT(Width("sun and moon", size), box.x);
    for (TextAnchor anchor : {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight}) {
        Text* text = MakeText("sun and moon", box, size, anchor);
        const Pixels drawn = Drawn();
        EXPECT_EQ(drawn, Reference({"sun and", "moon"}, box, size, anchor)) << static_cast<int>(anchor);
        for (const auto& [x, y] : drawn) {
            EXPECT_GE(x, kScreenW / 2 - box.x / 2 - 2);
            EXPECT_LE(x, kScreenW / 2 + box.x / 2 + 2);
        }
        GameObject::DestroyImmediate(text->gameObject());
    }
}

// Best fit on one line takes the largest size at which the text fits the box's width and a
// line's height fits its height: the size one above does not fit.
TEST_F(TextAlignmentRenderTest, BestFitDrawsTheLargestSizeThatFitsTheBox) {
    const Vector2 box{240, 90};
    FontFace& face = *Font::GetDefault()->Face(FontStyle::Normal);
    auto fits = [&](int size) {
        return Width("Well done", size) <= box.x && face.LineHeight(static_cast<float>(size)) <= box.y;
    };
    int best = 10;
    while (best < 80 && fits(best + 1)) ++best;
    ASSERT_GT(best, 10);
    ASSERT_LT(best, 80);
    Text* text = MakeText("Well done", box, 14, TextAnchor::MiddleCenter);
    text->horizontalOverflow(HorizontalWrapMode::Overflow);
    text->resizeTextForBestFit(true);
    text->resizeTextMinSize(10);
    text->resizeTextMaxSize(80);
    EXPECT_EQ(Drawn(), Reference({"Well done"}, box, best, TextAnchor::MiddleCenter));
    EXPECT_NE(Reference({"Well done"}, box, best + 1, TextAnchor::MiddleCenter),
              Reference({"Well done"}, box, best, TextAnchor::MiddleCenter));
}

} // namespace
