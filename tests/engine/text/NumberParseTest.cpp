/*
 * Checks number parsing that reports failure through an empty optional, or through false with an
 * output argument. Thousands separators are accepted only when asked for, and text that is
 * malformed or out of range is refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/text/NumberParse.h"

using namespace engine;

namespace {

TEST(NumberParseTest, InvariantTexts) {
    EXPECT_EQ(TryParseInt32(" 42 "), 42);
    EXPECT_EQ(TryParseInt32("+7"), 7);
    EXPECT_EQ(TryParseInt32("-2147483648"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(TryParseInt32("1,234", true), 1234);
    EXPECT_EQ(TryParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    // The text ",1" is tried with separators allowed and still fails, since a group needs digits
    // before it.
    for (const char* bad : {"", " ", "2147483648", "1,234", "1.0", "12a", "+-1", "- 1", "0x10", ",1"})
        EXPECT_FALSE(TryParseInt32(bad, std::string_view(bad) == ",1")) << bad;

    EXPECT_EQ(TryParseDouble(" 1.5 "), 1.5);
    EXPECT_EQ(TryParseDouble(".5"), 0.5);
    EXPECT_EQ(TryParseDouble("-2.5e3"), -2500.0);
    EXPECT_EQ(TryParseDouble("1,234.5", true), 1234.5);
    EXPECT_EQ(TryParseFloat("0.1"), 0.1f);
    EXPECT_EQ(TryParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(*TryParseDouble("NaN")));
    // Forms that strtod would take, such as inf and hex floats, are refused, and 1e999 fails
    // instead of becoming infinity.
    for (const char* bad : {"", "1,5", "1.2.3", "e5", "1e", "inf", "0x1p3", "1e999", "."})
        EXPECT_FALSE(TryParseDouble(bad)) << bad;

    int32_t out = 9;
    EXPECT_FALSE(TryParse("x", out));
    // A failed parse leaves the caller's value untouched, so it can hold a default.
    EXPECT_EQ(out, 9);
    EXPECT_TRUE(TryParse("-3", out));
    EXPECT_EQ(out, -3);
}

} // namespace
