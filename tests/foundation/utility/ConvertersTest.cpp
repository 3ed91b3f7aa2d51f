/*
 * Checks the conversions between vectors and text and between text and Base64, mostly by going
 * there and back. Vector text has to survive the trip bit for bit, Base64 depends on the encoding
 * chosen for the bytes, and malformed input must raise an exception instead of giving a partial
 * result.
 */
#include "engine/text/NumberFormat.h"
#include "foundation/utility/Converters.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Converters {
namespace {

TEST(ConvertersTest, VectorTextReadsBareParenthesisedAndBlankForms) {
    for (const char* text : {"1,2,3", "(1, 2, 3)", "1 , 2 , 3", " (1,2,3) ", "+1,2e0,3.0"}) {
        const engine::Vector3 v = StringToVector3(text);
        EXPECT_EQ(v.x, 1.0f) << text;
        EXPECT_EQ(v.y, 2.0f) << text;
        EXPECT_EQ(v.z, 3.0f) << text;
    }
    // Too few or too many numbers, a gap, a trailing comma, letters, a wrong separator and text
    // after the bracket are all refused.
    for (const char* text : {"", "1,2", "1,2,3,4", "1,,3", "1,2,", "a,b,c", "1;2;3", "1,2,3)x"})
        EXPECT_THROW(ToVector3(text), std::invalid_argument) << text;
}

TEST(ConvertersTest, VectorTextRoundTrips) {
    EXPECT_EQ(Vector3ToString({1.5f, -2.0f, 0.0f}), "1.5,-2,0");
    EXPECT_EQ(ToStringFormat(engine::Vector2{4.0f, 5.0f}), "4,5,0");
    // The largest float, the smallest normal one and 1/3 come back equal only if enough digits are
    // written. A Vector2 is written with 0 as its z.
    for (engine::Vector3 v : {engine::Vector3{1.5f, -2.0f, 0.0f}, engine::Vector3{0.1f, 1e-5f, -123456.7f},
                              engine::Vector3{3.4028235e38f, -1.17549435e-38f, 1.0f / 3.0f}}) {
        const engine::Vector3 back = StringToVector3(ToStringFormat(v));
        EXPECT_EQ(back.x, v.x);
        EXPECT_EQ(back.y, v.y);
        EXPECT_EQ(back.z, v.z);
    }
}

TEST(ConvertersTest, Base64OfTheTextsBytesInTheEncoding) {
    struct Case {
        std::string text;
        Encoding encoding;
        std::string encoded;
    };
    // In UTF-8 the second character takes the bytes C3 A9; in UTF-16 the text is 68 00 E9 00, low
    // byte first, and four bytes need two padding signs.
    for (const Case& c : {Case{"Man", Encoding::UTF8, "TWFu"}, Case{"", Encoding::UTF8, ""},
                          Case{"h\xC3\xA9", Encoding::UTF8, "aMOp"}, Case{"h\xC3\xA9", Encoding::Unicode, "aADpAA=="}}) {
        EXPECT_EQ(EncodeBase64(c.text, c.encoding), c.encoded) << c.text;
        EXPECT_EQ(DecodeBase64(c.encoded, c.encoding), c.text) << c.encoded;
    }
    // A character outside the basic plane takes a surrogate pair in UTF-16.
    const std::string smile = "\xF0\x9F\x98\x80";
    EXPECT_EQ(DecodeBase64(EncodeBase64(smile, Encoding::Unicode), Encoding::Unicode), smile);
    EXPECT_EQ(EncodeBase64(smile), "8J+YgA==");

    EXPECT_EQ(EncodeBase64(std::nullopt), std::nullopt);
    EXPECT_EQ(DecodeBase64(std::nullopt), std::nullopt);
    // A length that is no multiple of four, padding before the end and a character outside the
    // alphabet.
    for (const char* bad : {"TWF", "TW=u", "T@Fu"}) EXPECT_THROW(DecodeBase64(std::string(bad)), engine::FormatError);
}

} // namespace
} // namespace Converters
