/*
 * Checks Base64 and GUID texts in both directions: what is written must match known text, reading
 * it must give the value back, and malformed input must be refused. The decoding and `TryParse`
 * calls report bad input by an empty result, while `Guid::Parse` throws.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/text/Base64.h"
#include "engine/text/Format.h"
#include "engine/text/Guid.h"

using namespace engine;

namespace {

// The lengths from 0 to 6 cover each case of padding twice: one byte left over gives two signs,
// two give one, and none gives none.
TEST(Base64Test, Rfc4648VectorsBothWays) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (auto [text, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(std::string_view(text)), encoded);
        EXPECT_EQ(Base64DecodeText(encoded), text);
    }
    // Raw bytes, with a zero that must not end the input and values that bring out the "/" of the
    // alphabet.
    std::vector<uint8_t> bytes = {0x00, 0xFB, 0xFF, 0x7F};
    EXPECT_EQ(Base64Encode(bytes), "APv/fw==");
    EXPECT_EQ(Base64Decode("APv/fw=="), bytes);
    EXPECT_EQ(Base64DecodeText(Base64Encode(std::string_view("h\xC3\xA9llo \xF0\x9F\x98\x80"))), "h\xC3\xA9llo \xF0\x9F\x98\x80");
    // Spaces, tabs and line breaks are skipped wherever they stand.
    EXPECT_EQ(Base64DecodeText(" Zm9v\r\nYmFy\t"), "foobar");
    EXPECT_EQ(Base64DecodeText("/w=="), "\xEF\xBF\xBD");  // a lone 0xFF byte is not UTF-8
}

// Padding must be there, complete and only at the end, so "Zg" fails although its byte could be
// worked out.
TEST(Base64Test, BadInputGivesNoResult) {
    for (const char* bad : {"Zg", "Zg=", "Zm9", "Z===", "Zg==Zg==", "Zm9v!", "Zm=v", "====", "Zg==="})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(GuidTest, FormsAndParsing) {
    Guid guid = Guid::NewGuid();
    std::string text = guid.ToString();
    ASSERT_EQ(text.size(), 36u);
    // 32 lowercase hex digits in groups of 8, 4, 4, 4 and 12, which puts the hyphens at 8, 13, 18
    // and 23.
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) EXPECT_EQ(text[i], '-');
        else EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(text[i])) && !std::isupper(static_cast<unsigned char>(text[i]))) << text;
    }
    EXPECT_EQ(text[14], '4');                                    // version 4
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);  // RFC variant
    EXPECT_EQ(guid.ToString("N"), Replace(text, "-", ""));
    EXPECT_EQ(guid.ToString("B"), "{" + text + "}");
    EXPECT_EQ(Guid::Parse(text), guid);
    EXPECT_EQ(Guid::Parse(guid.ToString("N")), guid);
    EXPECT_EQ(Format("id={0}", guid), "id=" + text);

    // Outer spaces, braces and capitals are accepted on reading, but writing gives the plain
    // lowercase form.
    Guid known = Guid::Parse(" {0F8FAD5B-D9CB-469F-A165-70867728950E} ");
    EXPECT_EQ(known.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(Guid::Parse("(0f8fad5b-d9cb-469f-a165-70867728950e)"), known);
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(Guid(), Guid::Empty());
    // One digit short, a wrong separator, a letter that is no hex digit, and brackets that do not
    // match.
    for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5bxd9cb-469f-a165-70867728950e",
                            "0f8fad5b-d9cb-469f-a165-70867728950g", "{0f8fad5b-d9cb-469f-a165-70867728950e)"})
        EXPECT_FALSE(Guid::TryParse(bad)) << bad;
    EXPECT_THROW(Guid::Parse("x"), FormatError);

    // A set keeps equal texts once, so a repeated GUID would leave fewer than 100.
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) seen.insert(Guid::NewGuid().ToString());
    EXPECT_EQ(seen.size(), 100u);
}

} // namespace
