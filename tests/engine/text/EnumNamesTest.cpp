/*
 * Checks the conversion of enum values to text and back, for an enum at namespace scope and one
 * nested in a struct. Both get their name lists from macros beside the enum, and the templates
 * tested here look names up by enum type. Printing falls back to the number when a value has no
 * name, and parsing accepts numbers as well as names.
 */
#include <gtest/gtest.h>

#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"

namespace scenes {
enum class SceneName { Home = 0, Playroom = 3, LiveClass = 4 };
ENGINE_ENUM_NAMES(SceneName, {SceneName::Home, "Home"}, {SceneName::Playroom, "Playroom"},
                  {SceneName::LiveClass, "LiveClass"})

struct Holder {
    enum class Mood : uint8_t { Happy, Sad };
    ENGINE_NESTED_ENUM_NAMES(Mood, {Mood::Happy, "Happy"}, {Mood::Sad, "Sad"})
};
} // namespace scenes

using namespace engine;
using scenes::SceneName;

namespace {

TEST(EnumNamesTest, NamesValuesAndCount) {
    EXPECT_EQ(EnumName(SceneName::Playroom), "Playroom");
    EXPECT_EQ(EnumName(static_cast<SceneName>(9)), "9");
    static_assert(EnumCount<SceneName>() == 3);
    // Values come in the order of the name list and are indexed by place, not by number: LiveClass
    // is 4 but sits at index 2.
    constexpr auto values = EnumValues<SceneName>();
    EXPECT_EQ(values[0], SceneName::Home);
    EXPECT_EQ(values[2], SceneName::LiveClass);
    EXPECT_EQ(EnumName(scenes::Holder::Mood::Sad), "Sad");
    EXPECT_EQ(Format("{0}/{1}", SceneName::LiveClass, scenes::Holder::Mood::Happy), "LiveClass/Happy");
}

TEST(EnumNamesTest, ParseByNameOrNumber) {
    struct Case {
        const char* text;
        bool ignoreCase;
        std::optional<SceneName> expected;
    };
    // A number needs no matching name, so "77" yields an unnamed value, but 99999999999 does not
    // fit the enum's int and fails. Spaces around the text are dropped, while part of a name or
    // trailing letters are refused.
    const Case cases[] = {
        {"Playroom", false, SceneName::Playroom},   {"playroom", false, std::nullopt},
        {"PLAYROOM", true, SceneName::Playroom},    {" LiveClass ", false, SceneName::LiveClass},
        {"4", false, SceneName::LiveClass},         {"+3", false, SceneName::Playroom},
        {"-1", false, static_cast<SceneName>(-1)},  {"77", false, static_cast<SceneName>(77)},
        {"", true, std::nullopt},                   {"Play", true, std::nullopt},
        {"3x", false, std::nullopt},                {"99999999999", false, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(EnumTryParse<SceneName>(c.text, c.ignoreCase), c.expected) << c.text;
    EXPECT_EQ(EnumTryParse<scenes::Holder::Mood>("sad", true), scenes::Holder::Mood::Sad);
    EXPECT_FALSE(EnumTryParse<scenes::Holder::Mood>("-1"));  // no negative unsigned values
}

} // namespace
