/*
 * Checks how a label measures its string and what it hands to the text generator. Each test makes
 * a label of a known rectangle size at font size 20, changes the string or a setting, and reads
 * the preferred size, the best-fit size or the generation settings straight away, with no frame in
 * between. Most expectations compare two measurements instead of fixing pixel values, so they do
 * not depend on the font's exact glyph widths.
 */
#include "engine/ui/Text.h"
#include "tests/engine/ui/CanvasFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class TextTest : public testing_support::CanvasFixture {
protected:
    Text* MakeText(Vector2 size, const std::string& content) {
        // Each call also makes a new canvas for its label to sit on.
        Text* text = Add<Text>(MakeRect("Label", MakeCanvas()->transform(), size));
        text->fontSize(20);
        text->text(content);
        return text;
    }
};

TEST_F(TextTest, PreferredWidthGrowsWithTheStringAndMatchesMeasuringItDirectly) {
    Text* text = MakeText({100, 30}, "");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 0);
    float previous = 0;
    for (const char* content : {"H", "Hi", "Hi there", "Hi there, friend"}) {
        text->text(content);
        EXPECT_GT(text->preferredWidth(), previous) << content;
        previous = text->preferredWidth();
    }
    // Any string measured with the label's settings, without putting it in the label.
    TextGenerator& measure = text->cachedTextGeneratorForLayout();
    // Zero extents give the same width as the label itself, so the preferred width does not depend
    // on the room offered.
    EXPECT_FLOAT_EQ(measure.GetPreferredWidth("Hi there, friend", text->GetGenerationSettings(Vector2::zero())),
                    previous);
    EXPECT_EQ(text->text(), "Hi there, friend");

    // Rich-text tags take no room unless rich text is off; a larger size takes more.
    text->text("<color=#FF0000>Hi</color>");
    // This is the width of "Hi" at size 20 and serves as the baseline for the checks below.
    const float tagged = text->preferredWidth();
    text->text("Hi");
    EXPECT_FLOAT_EQ(tagged, text->preferredWidth());
    text->text("<color=#FF0000>Hi</color>");
    text->supportRichText(false);
    EXPECT_GT(text->preferredWidth(), tagged);
    text->supportRichText(true);
    text->text("Hi");
    text->fontSize(40);
    // Doubling the font size should about double the width; 1.8 leaves room for widths that do not
    // scale exactly.
    EXPECT_GT(text->preferredWidth(), 1.8f * tagged);
}

TEST_F(TextTest, PreferredHeightWrapsToTheRectangleWidth) {
    Text* text = MakeText({400, 30}, "one two three four five six seven eight");
    // At 400 wide the whole string fits on one line, which the line count confirms, so this height
    // can serve as the unit below.
    const float oneLine = text->preferredHeight();
    EXPECT_EQ(text->cachedTextGenerator().lineCount(), 1);
    text->rectTransform()->sizeDelta({100, 30});
    // More than 2.5 line heights means the string wrapped to at least three lines at 100 wide.
    EXPECT_GT(text->preferredHeight(), 2.5f * oneLine);
    text->horizontalOverflow(HorizontalWrapMode::Overflow);
    // With horizontal overflow the width no longer causes wrapping, so the height is that of one
    // line again although the rectangle is still narrow.
    EXPECT_FLOAT_EQ(text->preferredHeight(), oneLine);
}

TEST_F(TextTest, BestFitShrinksTheSizeAsTheStringGrows) {
    Text* text = MakeText({200, 30}, "");
    text->resizeTextForBestFit(true);
    text->resizeTextMinSize(10);
    text->resizeTextMaxSize(24);
    // Starts above the largest allowed size so that the first string passes the comparison.
    int previous = 1000;
    std::vector<int> sizes;
    for (const char* content : {"Hi", "Hello there", "Hello there, my good friend", "Hello there, my good friend, how "
                                                                                      "are you doing this fine day?"}) {
        text->text(content);
        const int used = text->cachedTextGenerator().fontSizeUsedForBestFit();
        // Equal sizes are accepted, since a longer string may still fit at the size already
        // chosen.
        EXPECT_LE(used, previous) << content;
        sizes.push_back(used);
        previous = used;
    }
    // The shortest string gets the maximum of 24, not the label's own size of 20: best fit works
    // between its own limits.
    EXPECT_EQ(sizes.front(), 24);
    EXPECT_LT(sizes.back(), sizes.front());
    EXPECT_GE(sizes.back(), 10);
    EXPECT_EQ(text->fontSize(), 20);  // the set size stays; best fit only chooses the drawn one
}

TEST_F(TextTest, GenerationSettingsCarryTheLabelsSettings) {
    Text* text = MakeText({100, 30}, "x");
    text->alignment(TextAnchor::MiddleRight);
    text->fontStyle(FontStyle::Bold);
    text->lineSpacing(1.5f);
    text->verticalOverflow(VerticalWrapMode::Overflow);
    text->rectTransform()->pivot({0, 1});
    const TextGenerationSettings s = text->GetGenerationSettings({100, 30});
    // No font was set on the label, so the settings carry the default one.
    EXPECT_EQ(s.font, Font::GetDefault());
    EXPECT_EQ(s.fontSize, 20);
    EXPECT_EQ(s.textAnchor, TextAnchor::MiddleRight);
    EXPECT_EQ(s.fontStyle, FontStyle::Bold);
    EXPECT_FLOAT_EQ(s.lineSpacing, 1.5f);
    EXPECT_EQ(s.verticalOverflow, VerticalWrapMode::Overflow);
    EXPECT_EQ(s.pivot, Vector2(0, 1));
    EXPECT_EQ(s.generationExtents, Vector2(100, 30));
}

} // namespace
} // namespace engine
