/*
 * Checks colour conversions between floats, bytes, HSV and HTML text. Float results are compared
 * through ExpectColor with a small tolerance, while byte colours and strings must match exactly.
 */
#include "engine/math/ColorUtility.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

void ExpectColor(Color actual, Color expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST(ColorTest, HsvMatchesKnownColoursAndRoundTrips) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of the full circle. For (0.2, 0.6, 0.4) green leads by 0.4, so hue is (2 +
    // 0.2 / 0.4) / 6 = 5/12 and saturation 0.4 / 0.6 = 2/3. Greys have no hue and report 0, and
    // black has saturation 0 without dividing by its zero value.
    const Case cases[] = {
        {Color::red(), 0, 1, 1},
        {Color::green(), 1.0f / 3, 1, 1},
        {Color::blue(), 2.0f / 3, 1, 1},
        {Color::magenta(), 5.0f / 6, 1, 1},
        {Color(1, 0, 0.5f), 11.0f / 12, 1, 1},
        {Color(0.5f, 0.25f, 0.25f), 0, 0.5f, 0.5f},
        {Color(0.2f, 0.6f, 0.4f), 5.0f / 12, 2.0f / 3, 0.6f},
        {Color::gray(), 0, 0, 0.5f},
        {Color::black(), 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b);
        // Set to -1 so an output that is never written fails.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        ExpectColor(Color::HSVToRGB(h, s, v), c.rgb);
    }
}

TEST(ColorTest, HsvToRgbWrapsHueAndClampsOutsideHdr) {
    ExpectColor(Color::HSVToRGB(1, 1, 1), Color::red());
    // Only the fraction of the hue counts: 1.5 and -0.5 both mean 0.5, cyan.
    ExpectColor(Color::HSVToRGB(1.5f, 1, 1), Color::cyan());
    ExpectColor(Color::HSVToRGB(-0.5f, 1, 1), Color::cyan());
    ExpectColor(Color::HSVToRGB(0, 0.5f, 2), Color(2, 1, 1));
    ExpectColor(Color::HSVToRGB(0, 0.5f, 2, false), Color(1, 1, 1));
}

TEST(ColorTest, Color32ConversionRoundsAndClamps) {
    // 0.5 * 255 = 127.5 rounds up to 128, and channels outside 0 to 1 are clamped instead of
    // wrapping.
    EXPECT_EQ(Color32(Color(0.5f, 1.2f, -0.3f, 0.2f)), Color32(128, 255, 0, 51));
    ExpectColor(Color32(255, 0, 51, 255), Color(1, 0, 0.2f, 1));
    ExpectColor(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    // A factor of 4 is held at 1, so the result is the end colour.
    ExpectColor(Color::Lerp(Color::black(), Color::clear(), 4), Color::clear());
    ExpectColor(Color::yellow(), Color32(255, 235, 4, 255));
    // Equality allows for rounding noise: a difference of 0.000001 is equal, 0.01 is not.
    EXPECT_TRUE(Color(0.1f, 0.2f, 0.3f) == Color(0.1f, 0.2f, 0.300001f));
    EXPECT_FALSE(Color(0.1f, 0.2f, 0.3f) == Color(0.1f, 0.2f, 0.31f));
}

TEST(ColorTest, TryParseHtmlString) {
    struct Case {
        const char* text;
        std::optional<Color32> parsed;
    };
    // In the short forms each digit is doubled, so #F80C reads as FF8800CC. Names ignore case, hex
    // digits need the leading #, and a name must match in full.
    const Case cases[] = {
        {"#FF8000", Color32(255, 128, 0, 255)},
        {"#ff8000cc", Color32(255, 128, 0, 204)},
        {"#F80", Color32(255, 136, 0, 255)},
        {"#F80C", Color32(255, 136, 0, 204)},
        {"red", Color32(255, 0, 0, 255)},
        {"Orange", Color32(255, 165, 0, 255)},
        {"GREY", Color32(128, 128, 128, 255)},
        {"teal", Color32(0, 128, 128, 255)},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#", std::nullopt},
        {"FF0000", std::nullopt},
        {"", std::nullopt},
        {"reddish", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Color color = Color::magenta();
        EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, color), c.parsed.has_value());
        if (c.parsed) {
            EXPECT_EQ(Color32(color), *c.parsed);
        } else {
            // A failed parse leaves the caller's colour alone.
            ExpectColor(color, Color::magenta());
        }
    }
}

TEST(ColorTest, ToHtmlStringIsUpperCaseHexWithoutHash) {
    // 0.0392 * 255 is 9.996, which rounds to 10 and is padded to 0A.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0.0392f, 0.2f)), "FF800A");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0.5f, 0.0392f, 0.2f)), "FF800A33");
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)),
                                                 parsed));
    ExpectColor(parsed, Color(0.2f, 0.4f, 0.6f, 0.8f));
}

} // namespace
} // namespace engine
