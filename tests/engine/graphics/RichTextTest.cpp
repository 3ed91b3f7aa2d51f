/*
 * Checks that ParseRichText turns tags into styles on the characters between them, and leaves tags
 * it does not accept in the text as ordinary characters.
 */
#include "engine/graphics/RichText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RichTextTest, TagsStyleTheCodePointsBetweenThemAndKeepSourceIndexes) {
    // "é" is one UTF-16 unit, "😀" two; indexes count UTF-16 units of the source.
    const auto text = ParseRichText("é<color=#00FF0080><size=30>a😀</size><b>b</b></color><i>c</i>", true);
    ASSERT_EQ(text.chars.size(), 5u);
    // The indexes add up like this: é takes 0, the color tag 1 to 17 and the size tag 18 to 26, so
    // a is at 27. The emoji takes 28 and 29, which puts b at 40.
    EXPECT_EQ(text.length, 61);
    const auto& e = text.chars[0];
    EXPECT_EQ(e.index, 0);
    EXPECT_FALSE(e.color || e.size || e.bold || e.italic);
    const auto& a = text.chars[1];
    EXPECT_EQ(a.code, U'a');
    EXPECT_EQ(a.index, 27);
    EXPECT_EQ(a.size, 30);
    EXPECT_EQ(a.color, Color(0, 1, 0, 128 / 255.0f));
    EXPECT_EQ(text.chars[2].code, U'😀');
    EXPECT_EQ(text.chars[2].size, 30);
    const auto& b = text.chars[3];
    EXPECT_EQ(b.index, 40);
    EXPECT_TRUE(b.bold);
    EXPECT_FALSE(b.size);
    EXPECT_TRUE(b.color);
    const auto& c = text.chars[4];
    EXPECT_TRUE(c.italic);
    EXPECT_FALSE(c.bold || c.color);
}

TEST(RichTextTest, OffOrMalformedTagsStayText) {
    EXPECT_EQ(ParseRichText("<b>x</b>", false).chars.size(), 8u);
    for (std::string text : {"<b>x", "x</b>", "<b>a<i>b</b>", "<size=-3>x</size>", "<b >x</b>",
                             "<color>x</color>", "<size=12>x</size=12>"}) {
        // These texts are ASCII, so bytes and code points are equal in number, and equal sizes
        // mean that no tag was taken out.
        EXPECT_EQ(ParseRichText(text, true).chars.size(), text.size()) << text;
    }
}

} // namespace
} // namespace engine
