/*
 * Checks number formatting through standard formats such as F2, custom patterns such as #,##0, and
 * composite strings with indexed items. The composite Format applies the same number formats after
 * the colon of an item. Rounding works on the decimal digits of a value, not on its exact binary
 * value, and halves go away from zero. Formats that cannot be applied throw FormatError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/text/Format.h"

using namespace engine;

namespace {

struct Case {
    double value;
    const char* format;
    const char* expected;
};

TEST(NumberFormatTest, DoublesWithStandardAndCustomFormats) {
    // 2.675 is stored slightly below that value, yet F2 gives 2.68 because the decimal digits are
    // rounded. A negative that rounds to zero loses its sign: -0.04 gives 0.0 but -0.05 gives
    // -0.1. In custom patterns digits fill from the right and the surplus goes in front, so 123456
    // with 00:00 gives 1234:56. Two commas before the point divide by a million, and 0.001 takes
    // the zero section because it rounds to zero.
    const Case cases[] = {
        {0.256, "P0", "26%"},       {0.255, "P0", "26%"},     {0.5, "P1", "50.0%"},    {-0.256, "P0", "-26%"},
        {0.001, "P0", "0%"},        {1.0, "P", "100.00%"},    {1234.5, "F0", "1235"},  {-1234.5, "F0", "-1235"},
        {2.5, "F0", "3"},           {0.125, "F2", "0.13"},    {2.675, "F2", "2.68"},   {1.0, "F", "1.00"},
        {-0.001, "F2", "0.00"},     {3.14159, "F9", "3.141590000"},                    {1234567.891, "N2", "1,234,567.89"},
        {999.5, "N0", "1,000"},     {-1234567.0, "N0", "-1,234,567"},                  {12.0, "N", "12.00"},
        {1234.5678, "E", "1.234568E+003"},                    {-0.00012, "e2", "-1.20e-004"},
        {0.05, "0.0", "0.1"},       {0.15, "0.0", "0.2"},     {-0.05, "0.0", "-0.1"},  {-0.04, "0.0", "0.0"},
        {1.0, "0.00", "1.00"},      {7.0, "00", "07"},        {123.0, "00", "123"},    {0.5, "#.##", ".5"},
        {1.005, "#.##", "1.01"},    {3.0, "#.##", "3"},       {0.0, "#", ""},          {1234567.0, "#,##0", "1,234,567"},
        {12.0, "#,##0", "12"},      {1234.0, "00:00", "12:34"},                        {123456.0, "00:00", "1234:56"},
        {5.0, "0' pts'", "5 pts"},  {5.0, "\\#0", "#5"},      {0.256, "0%", "26%"},    {1500000.0, "0,,.0", "1.5"},
        {-5.0, "0;(0)", "(5)"},     {0.0, "0;(0);zero", "zero"},                       {0.001, "0.0;-0.0;zero", "zero"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(NumberFormatTest, FloatsRoundAtSevenDigits) {
    EXPECT_EQ(ToString(0.256f, "P0"), "26%");
    EXPECT_EQ(ToString(1.005f, "F2"), "1.01");  // 1.00499999523 read as 1.005000
    // The nearest float to 0.1 is about 0.1000000015; rounding to seven digits first turns the
    // rest into zeros.
    EXPECT_EQ(ToString(0.1f, "F9"), "0.100000000");
    EXPECT_EQ(ToString(33.333333f, "0.0"), "33.3");
}

TEST(NumberFormatTest, DefaultTextIsShortestRoundTrip) {
    // Exponents start below 0.0001 and from 1e15 upward, so 1e14 is still written out. The digits
    // are the fewest that read back as the same double, which is why 0.1 + 0.2 needs seventeen.
    const std::pair<double, const char*> doubles[] = {
        {1.5, "1.5"},     {0.1, "0.1"},       {1e-05, "1E-05"},   {0.0001, "0.0001"},  {100.0, "100"},
        {-2.0, "-2"},     {0.0, "0"},         {1e15, "1E+15"},    {1e14, "100000000000000"},
        {0.1 + 0.2, "0.30000000000000004"},   {123456789.125, "123456789.125"},
        {std::numeric_limits<double>::infinity(), "Infinity"},    {std::nan(""), "NaN"},
    };
    for (auto [value, expected] : doubles) EXPECT_EQ(ToString(value), expected);
    EXPECT_EQ(ToString(0.1f), "0.1");
    EXPECT_EQ(ToString(1.1f), "1.1");
    EXPECT_EQ(ToString(16777216.0f), "16777216");
    // Floats change to an exponent sooner than doubles: 16777216 is still plain, 1E+08 is not.
    EXPECT_EQ(ToString(1e8f), "1E+08");
    EXPECT_EQ(ToString(-1e-5f), "-1E-05");
    EXPECT_EQ(ToString(1234.5678, "G3"), "1.23E+03");
    EXPECT_EQ(ToString(0.5, "R"), "0.5");
}

TEST(NumberFormatTest, Integers) {
    EXPECT_EQ(ToString(5, "D2"), "05");
    EXPECT_EQ(ToString(-5, "D3"), "-005");
    EXPECT_EQ(ToString(255, "X"), "FF");
    EXPECT_EQ(ToString(255, "x4"), "00ff");
    // Hex shows the two's complement bits at the width of the argument's type: eight digits for
    // int, sixteen for int64_t.
    EXPECT_EQ(ToString(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(ToString(int64_t{-1}, "x"), "ffffffffffffffff");
    EXPECT_EQ(ToString(1234567, "N0"), "1,234,567");
    EXPECT_EQ(ToString(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    // Integers must not pass through a double here, whose 53 significant bits could not hold all
    // twenty digits.
    EXPECT_EQ(ToString(std::numeric_limits<uint64_t>::max(), "N0"), "18,446,744,073,709,551,615");
    EXPECT_EQ(ToString(7, "F2"), "7.00");
    EXPECT_EQ(ToString(42, "P0"), "4,200%");
    EXPECT_EQ(ToString(12345, "G3"), "1.23E+04");
    EXPECT_EQ(ToString(0, "00"), "00");
    EXPECT_THROW(ToString(1.5, "D2"), FormatError);
    EXPECT_THROW(ToString(1.5, "X"), FormatError);
}

TEST(NumberFormatTest, CompositeFormat) {
    EXPECT_EQ(Format("{1} of {0}, {1} again", 3, "two"), "two of 3, two again");
    EXPECT_EQ(Format("[{0,5}|{0,-5}]", 42), "[   42|42   ]");
    // A doubled brace is a literal one, so this reads as an open brace, item 0 and a close brace.
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(Format("{0:P0} {1:F2} {2:00}", 0.256, 3.14159f, 7), "26% 3.14 07");
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(Format("{0}", 0.1), "0.1");
    EXPECT_EQ(Format("{0} - {1}", std::string("a"), std::string_view("b")), "a - b");
    EXPECT_EQ(Format("{0,3}|", "\xE0\xB8\x81"), "  \xE0\xB8\x81|");  // one UTF-16 unit wide
    EXPECT_EQ(Format("no items"), "no items");
    // With one argument, {1} is out of range; the others are an unclosed item, an index that is no
    // number, a lone closing brace and a brace inside a format.
    for (const char* bad : {"{1}", "{0", "{x}", "}", "{0:0{}"}) EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

} // namespace
