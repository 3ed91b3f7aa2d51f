/*
 * Checks text helpers that keep strings in UTF-8 but count lengths and positions in UTF-16 units.
 * A character above U+FFFF is therefore two units and can be cut in half, and malformed bytes turn
 * into U+FFFD. The later tests cover script detection, case mapping, comparison, trimming,
 * splitting, joining, replacing and padding.
 */
#include <gtest/gtest.h>

#include "engine/text/Strings.h"
#include "engine/text/Utf16.h"

using namespace engine;

namespace {

// "a😀b" is 1 + 2 + 1 UTF-16 units; Thai "สวัสดี" is 6 units of 3 bytes; "你好" is 2 of 3 bytes.
const std::string kEmoji = "a\xF0\x9F\x98\x80" "b";
const std::string kThai = "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA\xE0\xB8\x94\xE0\xB8\xB5";
const std::string kChinese = "\xE4\xBD\xA0\xE5\xA5\xBD";
// U+FFFD in UTF-8, which stands for a lone surrogate or a malformed byte sequence.
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Utf16Test, LengthsAndCodeUnits) {
    EXPECT_EQ(Utf16Length(""), 0);
    EXPECT_EQ(Utf16Length(kEmoji), 4);
    EXPECT_EQ(Utf16Length(kThai), 6);
    EXPECT_EQ(Utf16Length(kChinese), 2);
    // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give the high half D83D, and its
    // lower ten, 0x200, give the low half DE00.
    EXPECT_EQ(Utf16At(kEmoji, 1), u'\xD83D');
    EXPECT_EQ(Utf16At(kEmoji, 2), u'\xDE00');
    EXPECT_EQ(Utf16At(kEmoji, 3), u'b');
    // An index past either end gives a null unit instead of failing.
    EXPECT_EQ(Utf16At(kEmoji, 4), u'\0');
    EXPECT_EQ(Utf16At(kEmoji, -1), u'\0');
    EXPECT_EQ(ToUtf16(kEmoji), u"a\U0001F600b");
    EXPECT_EQ(ToUtf8(u"a\U0001F600b"), kEmoji);
    EXPECT_EQ(ToUtf32(kEmoji), U"a\U0001F600b");
}

TEST(Utf16Test, SubstringsCountUnitsAndClamp) {
    struct Case {
        const std::string& text;
        int32_t start, length;
        std::string expected;
    };
    // A negative start moves to 0 without shortening the length: -5 with length 2 still gives two
    // units. A start past the end or a negative length gives empty text, and a length that is too
    // long stops at the end.
    const Case cases[] = {
        {kEmoji, 0, 3, "a\xF0\x9F\x98\x80"},
        {kEmoji, 0, 2, "a" + kReplacement},  // the high half alone
        {kEmoji, 2, 2, kReplacement + "b"},  // the low half alone
        {kEmoji, 1, 100, "\xF0\x9F\x98\x80" "b"},
        {kEmoji, -5, 2, "a" + kReplacement},
        {kEmoji, 9, 2, ""},
        {kEmoji, 1, -1, ""},
        {kThai, 2, 3, "\xE0\xB8\xB1\xE0\xB8\xAA\xE0\xB8\x94"},
        {kChinese, 1, 1, "\xE5\xA5\xBD"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf16Substring(c.text, c.start, c.length), c.expected) << c.start << "," << c.length;
    EXPECT_EQ(Utf16Substring(kChinese, 1), "\xE5\xA5\xBD");
}

TEST(Utf16Test, MalformedUtf8BecomesReplacementCharacters) {
    // A valid sequence that is cut short becomes one U+FFFD, while bytes that could never form a
    // character get one each: ED cannot be followed by A0, so that sequence gives three. The split
    // literals keep a following letter b from being read as another hex digit.
    const std::pair<std::string, std::u16string> cases[] = {
        {"a\xFF" "b", u"a\uFFFDb"},
        {"\xC3", u"\uFFFD"},                        // cut short
        {"\xE4\xBD" "x", u"\uFFFDx"},               // cut short before an ASCII byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},              // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},    // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\x80\x80", u"\uFFFD\uFFFD"},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(ToUtf16(bytes), expected);
        // The length is checked against the conversion, because indexes would drift if the two
        // counted bad bytes differently.
        EXPECT_EQ(Utf16Length(bytes), static_cast<int32_t>(expected.size()));
    }
    EXPECT_EQ(ToUtf8(u"\xD800x\xDC00"), kReplacement + "x" + kReplacement);
}

TEST(Utf16Test, ScriptRanges) {
    EXPECT_TRUE(ContainsChinese("abc" + kChinese));
    EXPECT_FALSE(ContainsChinese(kThai));
    EXPECT_TRUE(ContainsThai(kThai));
    EXPECT_FALSE(ContainsThai("hello"));
    EXPECT_TRUE(IsChinese(U'\u4E00') && IsChinese(U'\u9FFF') && !IsChinese(U'\uA000'));
    EXPECT_TRUE(IsThai(U'\u0E00') && IsThai(U'\u0E7F') && !IsThai(U'\u0E80'));
}

TEST(StringsTest, CaseAndComparison) {
    // ÿ is U+00FF but its capital is U+0178, outside Latin-1, so a fixed offset between cases
    // would not work.
    EXPECT_EQ(ToUpperInvariant("abc \xC3\xA9\xC3\xBF z"), "ABC \xC3\x89\xC5\xB8 Z");  // é ÿ
    EXPECT_EQ(ToLowerInvariant("ABC \xC3\x89\xC3\x97"), "abc \xC3\xA9\xC3\x97");      // × stays
    EXPECT_TRUE(Equals("Hello", "hELLO", StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(Equals("Hello", "hELLO"));
    EXPECT_TRUE(StartsWith("Playroom", "PLAY", StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(StartsWith("Playroom", "PLAY"));
    EXPECT_TRUE(EndsWith("file.PNG", ".png", StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(Contains("a quick fox", "QUICK", StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(Contains("a quick fox", "QUICK"));
    EXPECT_TRUE(Contains("abc", ""));
}

TEST(StringsTest, TrimSplitJoinReplacePad) {
    // The no-break space, C2 A0, counts as white space; the space inside the text stays.
    EXPECT_EQ(Trim(" \t\xC2\xA0x y\r\n"), "x y");
    EXPECT_EQ(TrimStart("  x "), "x ");
    EXPECT_EQ(TrimEnd("  x "), "  x");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_TRUE(IsNullOrEmpty(""));
    EXPECT_FALSE(IsNullOrEmpty(" "));
    EXPECT_TRUE(IsNullOrWhiteSpace(" \t\n"));
    EXPECT_FALSE(IsNullOrWhiteSpace(" x "));

    using V = std::vector<std::string>;
    EXPECT_EQ(Split("a,,b,", ','), (V{"a", "", "b", ""}));
    EXPECT_EQ(Split("a,,b,", ',', StringSplitOptions::RemoveEmptyEntries), (V{"a", "b"}));
    // Empty text still yields one empty part, not an empty list.
    EXPECT_EQ(Split("", ','), (V{""}));
    EXPECT_EQ(Split("a::b:c", "::"), (V{"a", "b:c"}));
    EXPECT_EQ(Split("::a::::", "::", StringSplitOptions::RemoveEmptyEntries), (V{"a"}));
    // An empty separator splits nothing, just as an empty search text in Replace changes nothing.
    EXPECT_EQ(Split("abc", ""), (V{"abc"}));
    EXPECT_EQ(Join(", ", {"a", "b", "c"}), "a, b, c");
    EXPECT_EQ(Join(", ", {}), "");
    // The scan goes from left to right without overlap: the first two letters become b and the
    // third is left over.
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Replace("a-b-c", "-", ""), "abc");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(PadLeft("7", 3, '0'), "007");
    // Width is counted in UTF-16 units: the text is 4 units though 6 bytes, so one dot reaches 5.
    EXPECT_EQ(PadRight(kEmoji, 5, '.'), kEmoji + ".");
    EXPECT_EQ(PadLeft("long", 2), "long");
}

} // namespace
