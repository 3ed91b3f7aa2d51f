/*
 * Checks the stateless helpers for callbacks, time and colour text, strings, enums, Unix time,
 * lists, components and maps, mostly through tables of input and expected result. Refused input is
 * part of the contract: some helpers throw a particular exception type, while the time formatter
 * answers with a text. The plain tests need nothing but the call itself. The list and lookup tests
 * run on the engine fixture, and the lookup ones build small object trees whose creation order and
 * active flags decide the expected answer.
 */
#include "foundation/utility/ColorExtensions.h"
#include "foundation/utility/DateTimeExtension.h"
#include "foundation/utility/QuorFunction.h"
#include "foundation/utility/QuorHelper.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorShuffleListExtensions.h"
#include "foundation/utility/StringExtensions.h"

#include "engine/json/OrderedMap.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace UtilityProbe {
enum class Mood { Calm, Happy };
ENGINE_ENUM_NAMES(Mood, {Mood::Calm, "Calm"}, {Mood::Happy, "Happy"})
class Marker : public engine::MonoBehaviour {};
} // namespace UtilityProbe

namespace {

using namespace UtilityProbe;
using testing_support::MakeObject;

TEST(SafeInvokeTest, SkipsAnEmptyCallbackAndCallsAPresentOneOnceWithItsValues) {
    std::function<void(int, std::string, float)> none;
    // Calling an empty std::function directly throws std::bad_function_call, so the test passes
    // this line only if the helper checks first.
    QuorSafetyAction::SafeInvoke(none, 1, "a", 2.0f);

    std::vector<std::string> calls;
    std::function<void(int, const std::string&)> two = [&](int n, const std::string& s) {
        calls.push_back(std::to_string(n) + s);
    };
    // The callback joins its two values, so 7 and "x" must arrive in order to give "7x"; a second
    // call would add another entry and break the exact match below.
    QuorSafetyAction::SafeInvoke(two, 7, std::string("x"));
    std::function<void()> zero = [&] { calls.push_back("zero"); };
    QuorSafetyAction::SafeInvoke(zero);
    EXPECT_THAT(calls, testing::ElementsAre("7x", "zero"));

    // Only emptiness is guarded against: an exception raised inside the callback reaches the
    // caller unchanged.
    std::function<void()> throwing = [] { throw std::runtime_error("inside"); };
    EXPECT_THROW(QuorSafetyAction::SafeInvoke(throwing), std::runtime_error);
}

TEST(FloatToTimeTest, EveryKeyFormatsItsTemplate) {
    struct Case {
        float t;
        const char* key;
        const char* text;
    };
    // 75.5 seconds is 1 minute 15.5 seconds. Keys with minutes print "1:15" and then the fraction;
    // keys without them drop the minute and put a colon before the fraction, so "00.00" gives
    // "15:50". Minutes do not roll over into hours: 3600 gives "60:00". A key must match exactly,
    // and an unknown one, even by a trailing space, returns "error" instead of throwing.
    const Case cases[] = {
        {75.5f, "0:00.00", "1:15.50"},  {75.5f, "0:00.0", "1:15.5"},     {75.5f, "0:00.000", "1:15.500"},
        {75.5f, "#0:00.00", "1:15.50"}, {75.5f, "#0:00.0", "1:15.5"},    {75.5f, "#0:00.000", "1:15.500"},
        {75.5f, "#0:00", "1:15"},       {75.5f, "#00:00", "01:15"},      {75.5f, "00.00", "15:50"},
        {75.5f, "00.000", "15:500"},    {75.5f, "00.0", "15:5"},         {75.5f, "#0.0", "15:5"},
        {75.5f, "#00.000", "15:500"},   {5.0f, "#00:00", "00:05"},       {3599.0f, "#00:00", "59:59"},
        {3600.0f, "#00:00", "60:00"},   {75.5f, "00:00", "error"},       {75.5f, "#00:00 ", "error"},
    };
    for (const auto& c : cases) EXPECT_EQ(QuorFunction::FloatToTime(c.t, c.key), c.text) << c.key << " " << c.t;
}

TEST(HexToColorTest, ParsesPrefixesAlphaAndRefusesShortOrBadDigits) {
    struct Case {
        const char* text;
        engine::Color color;
    };
    // The hex pair 80 is 128, and channels are scaled by 255, so the expected value is slightly
    // above 0.5.
    const float half = 128.0f / 255.0f;
    // Alpha is read when exactly eight digits follow the prefix. Seven digits give an opaque
    // colour, and so do ten, although the last row has 00 where alpha would stand.
    const Case cases[] = {
        {"#FF8000", {1, half, 0, 1}},
        {"0xff8000", {1, half, 0, 1}},
        {"#00FF0080", {0, 1, 0, half}},
        {"FFFFFFF", {1, 1, 1, 1}},
        {"FFFFFF00FF", {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        const engine::Color got = ColorExtensions::HexToColor(c.text);
        EXPECT_FLOAT_EQ(got.r, c.color.r) << c.text;
        EXPECT_FLOAT_EQ(got.g, c.color.g) << c.text;
        EXPECT_FLOAT_EQ(got.b, c.color.b) << c.text;
        EXPECT_FLOAT_EQ(got.a, c.color.a) << c.text;
    }
    // The exception type tells the two refusals apart: three digits are too few for the colour
    // channels, while "GG" has the length but is not hexadecimal.
    EXPECT_THROW(ColorExtensions::HexToColor("#FFF"), std::out_of_range);
    EXPECT_THROW(ColorExtensions::HexToColor("GG0000"), std::invalid_argument);
}

TEST(StringExtensionsTest, OrdinalsAndFirstCapital) {
    // The last two digits decide before the last one does: 21 ends in "st", but 11 and 111 take
    // "th". Zero and negative numbers come back without a suffix.
    const std::pair<int, const char*> ordinals[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                    {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                                    {22, "22nd"}, {111, "111th"}, {0, "0"},   {-3, "-3"}};
    for (const auto& [n, text] : ordinals) EXPECT_EQ(StringExtensions::AddOrdinal(n), text);

    EXPECT_EQ(StringExtensions::FirstCharToUpper("hello world"), "Hello world");
    EXPECT_EQ(StringExtensions::FirstCharToUpper("a"), "A");
    // In UTF-8 this letter takes two bytes, so raising the first byte alone would leave it as it
    // was.
    EXPECT_EQ(StringExtensions::FirstCharToUpper("école"), "École");
    EXPECT_EQ(StringExtensions::FirstCharToUpper("1a"), "1a");
    // An empty text has no first character and is refused, whereas a leading digit above is simply
    // kept.
    EXPECT_THROW(StringExtensions::FirstCharToUpper(""), std::invalid_argument);
}

TEST(ToEnumTest, IgnoresCaseAndRefusesUnknownNames) {
    EXPECT_EQ(QuorFunction::ToEnum<Mood>("hAPPY"), Mood::Happy);
    EXPECT_THROW(QuorFunction::ToEnum<Mood>("Sad"), std::invalid_argument);
}

TEST(UnixTimeTest, EpochRoundTripsThroughLocalTime) {
    const engine::DateTime epoch = DateTimeExtension::UnixTimeStampToDateTime(0);
    EXPECT_EQ(epoch.Kind(), engine::DateTimeKind::Local);
    // Ticks are compared in universal time, so the expectation holds whatever time zone the
    // machine is set to.
    EXPECT_EQ(epoch.ToUniversalTime().Ticks(), engine::DateTime::UnixEpochTicks);
    EXPECT_DOUBLE_EQ(DateTimeExtension::DateTimeToUnixTimestamp(epoch), 0.0);
    // The fraction is kept; an unspecified kind counts as local time.
    const engine::DateTime utc(engine::DateTime::UnixEpochTicks + 15'000'000, engine::DateTimeKind::Utc);
    // The 15'000'000 ticks past the epoch must come out as 1.5 seconds, which fixes a second at
    // 10'000'000 ticks.
    EXPECT_DOUBLE_EQ(DateTimeExtension::DateTimeToUnixTimestamp(utc), 1.5);
    // Only the kind is replaced here, so the value still reads as local clock time and must
    // convert back to 0.
    const auto unspecified = engine::DateTime::SpecifyKind(epoch, engine::DateTimeKind::Unspecified);
    EXPECT_DOUBLE_EQ(DateTimeExtension::DateTimeToUnixTimestamp(unspecified), 0.0);
}

class RandomListTest : public testing_support::EngineFixture {};

TEST_F(RandomListTest, ShuffleKeepsTheElementsAndTwoShufflesDiffer) {
    std::vector<int> original(40);
    // The values are all different, so the permutation checks below notice an element that is lost
    // or doubled.
    for (int i = 0; i < 40; ++i) original[i] = i;
    auto a = original;
    auto b = original;
    QuorShuffleListExtensions::Shuffle(a);
    QuorShuffleListExtensions::Shuffle(b);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), original.begin()));
    EXPECT_TRUE(std::is_permutation(b.begin(), b.end(), original.begin()));
    // Each call seeds anew: the chance of two equal orders of 40 elements is nil.
    EXPECT_NE(a, b);

    // One element has only one possible order, which makes this the smallest list where an index
    // could run past the end.
    std::vector<int> single{5};
    QuorShuffleListExtensions::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{5});
}

TEST_F(RandomListTest, PicksComeFromTheListAndEmptyListsRaiseWithoutChange) {
    // The values must stay distinct: with a duplicate, the list could still contain the removed
    // value and the last check would fail.
    std::vector<int> list{1, 2, 3};
    const int picked = QuorShuffleListExtensions::RandomItem(list);
    EXPECT_THAT(list, testing::Contains(picked));
    const int removed = QuorShuffleListExtensions::RemoveRandom(list);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_THAT(list, testing::Not(testing::Contains(removed)));

    std::vector<int> empty;
    // A try block is used because the message is compared as well as the type. ADD_FAILURE catches
    // the case where nothing is thrown.
    try {
        QuorShuffleListExtensions::RandomItem(empty);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cannot select a random item from an empty list");
    }
    try {
        QuorShuffleListExtensions::RemoveRandom(empty);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cannot remove a random item from an empty list");
    }
}

class LookupHelpersTest : public testing_support::EngineFixture {};

TEST_F(LookupHelpersTest, GetComponentExtensionsAddsOnlyWhenAsked) {
    auto* obj = MakeObject("Plain");
    // Without the flag a missing component gives null, and the next line confirms that the lookup
    // did not add one on the way.
    EXPECT_EQ(QuorFunction::GetComponentExtensions<Marker>(obj, false), nullptr);
    EXPECT_TRUE(obj->GetComponents<Marker>().empty());
    Marker* added = QuorFunction::GetComponentExtensions<Marker>(obj, true);
    ASSERT_NE(added, nullptr);
    // The lookup also starts from a component. Since one exists already, the flag adds nothing and
    // the count stays at 1.
    EXPECT_EQ(QuorFunction::GetComponentExtensions<Marker>(added, true), added);
    EXPECT_EQ(obj->GetComponents<Marker>().size(), 1u);
}

TEST_F(LookupHelpersTest, TaggedChildLookupActiveChildCountAndMapMerge) {
    auto* root = MakeObject("Root");
    // The inactive child is created before the active one with the same tag, so the two lookups
    // below can only differ through their last argument.
    auto* hidden = MakeObject("Hidden", root->transform(), false);
    hidden->tag("Goal");
    hidden->AddComponent<Marker>();
    auto* shown = MakeObject("Shown", root->transform());
    shown->tag("Goal");
    auto* shownMarker = shown->AddComponent<Marker>();
    // This child has the component but not the tag, so a lookup that ignored tags could be caught
    // by the "None" case.
    MakeObject("Other", root->transform())->AddComponent<Marker>();

    EXPECT_EQ(QuorHelper::GetComponentInChildrenWithTag<Marker>(root, "Goal", false), shownMarker);
    EXPECT_EQ(QuorHelper::GetComponentInChildrenWithTag<Marker>(root, "Goal", true), hidden->GetComponent<Marker>());
    EXPECT_EQ(QuorHelper::GetComponentInChildrenWithTag<Marker>(root, "None", true), nullptr);
    // An empty tag is a caller's error and throws, unlike a tag that no child carries, which gives
    // null.
    EXPECT_THROW(QuorHelper::GetComponentInChildrenWithTag<Marker>(root, "", true), std::invalid_argument);

    // Only the children's own flags count, not the parent's.
    root->SetActive(false);
    // Shown and Other make 2; Hidden is switched off itself and is left out.
    EXPECT_EQ(QuorHelper::ChildCountActive(root->transform()), 2);

    engine::OrderedMap<std::string, int> into{{"a", 1}, {"b", 2}};
    // The key "b" is in both maps: the incoming 20 replaces 2, while "a" stays and "c" is added.
    QuorHelper::AddAllKVPFrom(into, engine::OrderedMap<std::string, int>{{"b", 20}, {"c", 30}});
    EXPECT_EQ(into, (engine::OrderedMap<std::string, int>{{"a", 1}, {"b", 20}, {"c", 30}}));
}

} // namespace
