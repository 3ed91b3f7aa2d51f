/*
 * Converts records to JSON text and back and compares both the text and the values. Pet, BaseId,
 * Profile and Numbers are registered with macros that list their fields, and ToJson, FromJson and
 * FromJsonOverwrite work from those lists. Profile combines inheritance, lists, optionals, an
 * ordered map and a free-form value, so most tests use it. Failures come back as results with a
 * message, and the tests pin the wording that names the key or the reason.
 */
#include "engine/json/JsonUtility.h"
#include "tests/support/HostileJson.h"

#include <gtest/gtest.h>

#include <functional>

namespace jsontest {

// The values have gaps, so an enum written by position instead of by its number would be caught:
// Sad must be 5, not 2.
enum class Mood { Calm = 0, Happy = 2, Sad = 5 };

struct Pet {
    std::string name;
    // The non-zero default shows whether a record read without this key kept its initial value.
    int32_t legs = 4;
    bool operator==(const Pet&) const = default;
};
ENGINE_JSON(Pet, name, legs)

struct BaseId {
    std::string _id;
    std::string created_at;
    bool operator==(const BaseId&) const = default;
};
ENGINE_JSON(BaseId, _id, created_at)

struct Profile : BaseId {
    // Initial values such as "guest", 7 and 0.5 differ from the zero of their type, so a reader
    // that clears absent fields fails the comparison.
    std::string username = "guest";
    int32_t age = 7;
    int64_t big = 0;
    uint32_t seconds = 0;
    float score = 0.5f;
    double ratio = 0.0;
    bool active = false;
    Mood mood = Mood::Calm;
    std::vector<std::string> tags;
    std::vector<Pet> pets;
    std::optional<Pet> best;
    std::optional<std::string> nickname;
    engine::OrderedMap<std::string, std::vector<int32_t>> progress;
    engine::JsonValue extra;
    bool operator==(const Profile&) const = default;
};
// The order of this list is the order of the keys in the output, after those of the base. A field
// added to the struct has to be added here too, and the expected text in the first test changes
// with it.
ENGINE_JSON_DERIVED(Profile, BaseId, username, age, big, seconds, score, ratio, active, mood, tags, pets, best,
                    nickname, progress, extra)

} // namespace jsontest

namespace {

using engine::JsonUtility::FromJson;
using engine::JsonUtility::ToJson;
using jsontest::Mood;
using jsontest::Pet;
using jsontest::Profile;

TEST(JsonUtility, WritesDeclaredKeysInOrderWithBaseFirstAndEmptyOptionalsAsDefaults) {
    // Nothing is left out: an empty optional is written as a default-made value of its type, so
    // best becomes a full Pet and nickname an empty text, while an unset extra is null.
    EXPECT_EQ(ToJson(Profile{}),
              R"({"_id":"","created_at":"","username":"guest","age":7,"big":0,"seconds":0,"score":0.5,)"
              R"("ratio":0.0,"active":false,"mood":0,"tags":[],"pets":[],"best":{"name":"","legs":4},)"
              R"("nickname":"","progress":{},"extra":null})");
}

TEST(JsonUtility, MissingAndNullKeysKeepInitialValuesAndUnknownKeysAreSkipped) {
    // The unknown key holds nested data, so skipping must pass over a whole subtree. Null leaves
    // username at "guest" and best empty instead of failing on the type.
    auto result = FromJson<Profile>(R"({"zzz":{"deep":[1,2]},"age":9,"username":null,"mood":5,"best":null})");
    ASSERT_TRUE(result) << result.error();
    Profile expected;
    expected.age = 9;
    expected.mood = Mood::Sad;
    EXPECT_EQ(*result, expected);
}

TEST(JsonUtility, RecordsListsMapsOptionalsAndAnyValuesRoundTrip) {
    Profile profile;
    profile._id = "u1";
    profile.username = "นักเรียน 学生 😀 \"quoted\"\n";
    // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would
    // change it to ...992.
    profile.big = 9007199254740993LL;
    // Above the largest int32_t, so it only survives if it is handled as unsigned or wider.
    profile.seconds = 4000000000u;
    profile.score = 0.1f;
    profile.ratio = 1.0 / 3.0;
    profile.active = true;
    profile.mood = Mood::Happy;
    profile.tags = {"a", ""};
    profile.pets = {{"Rex", 3}, {"Tom", 4}};
    // Both optionals are filled here because an empty one does not come back empty, as a later
    // test shows.
    profile.best = Pet{"Rex", 3};
    profile.nickname = "R";
    // Added as zeta before alpha, so a map that sorts its keys would fail the text check below.
    profile.progress.insert_or_assign("zeta", std::vector<int32_t>{3, 1});
    profile.progress.insert_or_assign("alpha", std::vector<int32_t>{});
    profile.extra = engine::JsonValue::parse(R"({"z":1,"a":[true,null,"x"],"n":{"k":2.5}})");

    std::string text = ToJson(profile);
    auto back = FromJson<Profile>(text);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, profile);
    // Writing the copy again must give the same bytes, which also covers key order and number
    // format.
    EXPECT_EQ(ToJson(*back), text);
    EXPECT_NE(text.find(R"("progress":{"zeta":[3,1],"alpha":[]})"), std::string::npos) << text;
    EXPECT_NE(text.find("นักเรียน 学生 😀"), std::string::npos) << "text is written as raw UTF-8";
}

TEST(JsonUtility, AnyValueFieldIsKeptAsIsAndDecodesLater) {
    auto profile = FromJson<Profile>(R"({"extra":{"legs":3,"name":"Rex","color":"red"}})");
    ASSERT_TRUE(profile);
    // The value keeps its key order and the key color, which Pet does not know. The later decoding
    // into Pet then skips that key.
    EXPECT_EQ(profile->extra.dump(), R"({"legs":3,"name":"Rex","color":"red"})");
    auto pet = engine::JsonUtility::FromJsonValue<Pet>(profile->extra);
    ASSERT_TRUE(pet);
    EXPECT_EQ(*pet, (Pet{"Rex", 3}));
}

// The round trip is not symmetrical for empty optionals: the text holds a default value, and
// reading it fills the optional. Code that must tell "none" from "default" cannot rely on it after
// saving.
TEST(JsonUtility, EmptyOptionalWrittenAsDefaultReadsBackEngaged) {
    Profile profile;
    auto back = FromJson<Profile>(ToJson(profile));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->best, Pet{});
    EXPECT_EQ(back->nickname, "");
}

// The initial values differ from those the accepted cases expect, so a field that was silently
// skipped does not pass as read.
struct Numbers {
    int32_t i = -1;
    int64_t l = -1;
    uint32_t u = 1;
    float f = -1.0f;
    bool b = false;
    std::string s = "init";
    Mood m = Mood::Calm;
};
ENGINE_JSON(Numbers, i, l, u, f, b, s, m)

TEST(JsonUtility, NumbersAndKindsAreReadLenientlyWhereThePlatformIsAndStrictlyElsewhere) {
    struct Case {
        const char* text;
        bool ok;
        std::function<bool(const Numbers&)> check;
    };
    // Fractions for an integer are cut toward zero, so 3.9 gives 3 and -3.9 gives -3. The limits
    // of each integer type are accepted, and one past them is an error rather than a wrap:
    // 2147483648 does not fit int32_t. 1e39 exceeds the largest float, about 3.4e38. Kinds are not
    // converted into each other, so "3" is no number and 1 is no bool.
    const Case cases[] = {
        {R"({"i":3.0})", true, [](const Numbers& n) { return n.i == 3; }},
        {R"({"i":3.9})", true, [](const Numbers& n) { return n.i == 3; }},
        {R"({"i":-3.9})", true, [](const Numbers& n) { return n.i == -3; }},
        {R"({"i":-2147483648})", true, [](const Numbers& n) { return n.i == INT32_MIN; }},
        {R"({"l":-9223372036854775808})", true, [](const Numbers& n) { return n.l == INT64_MIN; }},
        {R"({"u":4294967295})", true, [](const Numbers& n) { return n.u == UINT32_MAX; }},
        {R"({"f":3})", true, [](const Numbers& n) { return n.f == 3.0f; }},
        {R"({"m":2})", true, [](const Numbers& n) { return n.m == Mood::Happy; }},
        {R"({"b":true,"s":"x"})", true, [](const Numbers& n) { return n.b && n.s == "x"; }},
        {R"({"i":"3"})", false, nullptr},
        {R"({"f":"1.5"})", false, nullptr},
        {R"({"i":2147483648})", false, nullptr},
        {R"({"i":1e12})", false, nullptr},
        {R"({"l":9223372036854775808})", false, nullptr},
        {R"({"u":-1})", false, nullptr},
        {R"({"f":1e39})", false, nullptr},
        {R"({"b":1})", false, nullptr},
        {R"({"s":5})", false, nullptr},
        {R"({"m":"Happy"})", false, nullptr},
    };
    for (const auto& c : cases) {
        auto result = FromJson<Numbers>(c.text);
        EXPECT_EQ(result.ok(), c.ok) << c.text << " " << result.error();
        // The failing cases carry no check, and calling an empty std::function would throw.
        if (result && c.check) {
            EXPECT_TRUE(c.check(*result)) << c.text;
        }
    }
}

TEST(JsonUtility, WrongTypesNameTheKeyPath) {
    // Fields are joined with dots, list positions stand in brackets from 0, and map keys are
    // quoted in brackets. In the first case pets[0] is valid, so the path has to point at element
    // 1. An error at the top has no path and is called "JSON value".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"pets":[{"name":"a"},{"legs":"four"}]})", "'pets[1].legs': expected number, got string"},
        {R"({"progress":{"k":[1,"x"]}})", R"('progress["k"][1]': expected number, got string)"},
        {R"({"best":{"name":7}})", "'best.name': expected string, got number"},
        {R"({"tags":"a"})", "'tags': expected array, got string"},
        {R"([1])", "JSON value: expected object, got array"},
    };
    for (const auto& [text, message] : cases) {
        auto result = FromJson<Profile>(text);
        ASSERT_FALSE(result) << text;
        EXPECT_NE(result.error().find(message), std::string::npos) << text << " -> " << result.error();
    }
}

TEST(JsonUtility, TextThatDoesNotParseIsAFailureNotAnException) {
    // Covers empty and unfinished text, trailing commas, single quotes and a byte that is not
    // valid UTF-8.
    for (const char* text : {"", "{", R"({"age":1,})", "[1,]", "{'a':1}", "\xff"}) {
        auto result = FromJson<Profile>(text);
        EXPECT_FALSE(result) << text;
        EXPECT_NE(result.error().find("does not parse"), std::string::npos) << result.error();
        EXPECT_FALSE(engine::JsonUtility::Parse(text));
    }
}

TEST(JsonUtility, TextsDeeperOrLargerThanTheBoundsAreRefusedWithTheirReason) {
    using engine::JsonUtility::kMaxDepth;
    using engine::JsonUtility::kMaxTextBytes;
    using engine::JsonUtility::Parse;
    for (const auto& c : testing_support::HostileJsonCases()) {
        auto result = FromJson<Profile>(c.text);
        ASSERT_FALSE(result) << c.what;
        EXPECT_NE(result.error().find(c.reason), std::string::npos) << c.what << ": " << result.error();
    }
    // The bound is inclusive: exactly kMaxDepth levels still parse, for arrays here and for
    // objects below.
    EXPECT_TRUE(Parse(testing_support::NestedArrays(kMaxDepth)));
    std::string objects;
    for (std::size_t depth = 0; depth < kMaxDepth; ++depth) objects += R"({"a":)";
    objects += "1" + std::string(kMaxDepth, '}');
    EXPECT_TRUE(Parse(objects));
    // One array around the deepest allowed object is a level too many, so arrays and objects must
    // share one count.
    EXPECT_FALSE(Parse("[" + objects + "]"));
    // Brackets inside a text are no nesting, also after an escaped quotation mark.
    EXPECT_TRUE(Parse(R"(["\"", ")" + std::string(kMaxDepth + 1, '[') + R"("])"));
    // The two quotation marks bring the text to exactly kMaxTextBytes, the largest size accepted.
    EXPECT_TRUE(Parse("\"" + std::string(kMaxTextBytes - 2, 'a') + "\""));
}

TEST(JsonUtility, TopLevelListsAndGenericValues) {
    auto pets = FromJson<std::vector<Pet>>(R"([{"name":"a"},{"legs":2}])");
    ASSERT_TRUE(pets);
    // Elements start from the defaults of Pet: the first has no legs key and gets 4, the second
    // has no name and gets "".
    EXPECT_EQ(*pets, (std::vector<Pet>{{"a", 4}, {"", 2}}));

    auto any = engine::JsonUtility::Parse(R"([{"b":1,"a":2},3])");
    ASSERT_TRUE(any);
    EXPECT_EQ(engine::JsonUtility::Dump((*any)[0]), R"({"b":1,"a":2})");
}

TEST(JsonUtility, OverwriteKeepsUntouchedFieldsAndLeavesTargetAloneOnFailure) {
    Profile profile;
    profile.username = "kept";
    profile.best = Pet{"Rex", 3};
    profile.pets = {{"old", 1}};
    // Only best, already filled, is merged: legs becomes 5 and the name Rex stays. The new list
    // element starts from a fresh Pet, so its legs are 4 and not the 1 of the old entry.
    ASSERT_TRUE(engine::JsonUtility::FromJsonOverwrite(R"({"age":11,"best":{"legs":5},"pets":[{"name":"new"}]})",
                                                       profile));
    EXPECT_EQ(profile.username, "kept");
    EXPECT_EQ(profile.age, 11);
    EXPECT_EQ(profile.best, (Pet{"Rex", 5})) << "a nested record is overwritten in place";
    EXPECT_EQ(profile.pets, (std::vector<Pet>{{"new", 4}})) << "a list is replaced";

    Profile before = profile;
    std::string error;
    // age is valid and comes before the faulty username, so writing straight into the target would
    // leave age at 12. The comparison with before shows that an overwrite applies completely or
    // not at all.
    EXPECT_FALSE(engine::JsonUtility::FromJsonOverwrite(R"({"age":12,"username":3})", profile, error));
    EXPECT_EQ(profile, before);
    EXPECT_NE(error.find("username"), std::string::npos);
}

TEST(JsonUtility, PrettyFormIndentsByFourSpaces) {
    EXPECT_EQ(ToJson(Pet{"Rex", 3}, true), "{\n    \"name\": \"Rex\",\n    \"legs\": 3\n}");
    // An empty list stays on one line even in the indented form.
    EXPECT_EQ(ToJson(std::vector<int>{}, true), "[]");
}

TEST(JsonUtility, FloatsAreWrittenInShortestRoundTripForm) {
    // 16777217 is 2^24 + 1, which a float cannot hold, so the literal itself is already 16777216.
    // Whole numbers keep a ".0", and 0.1f is written as 0.1 rather than with the digits of its
    // double value.
    std::vector<float> values{0.1f, 1.0f / 3.0f, 1e-7f, 100.0f, -2.5f, 16777217.0f, 3.4028235e38f};
    std::string text = ToJson(values);
    EXPECT_EQ(text, "[0.1,0.33333334,1e-07,100.0,-2.5,16777216.0,3.4028235e+38]");
    auto back = FromJson<std::vector<float>>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, values);
}

TEST(JsonUtility, UnicodeEscapesDecodeAndInvalidUtf8IsReplacedOnOutput) {
    // The last two escapes are a surrogate pair and must join into the single code point U+1F600.
    auto text = FromJson<std::string>(R"("\u0e44\u0e17\u0e22 \ud83d\ude00")");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "ไทย 😀");
    // The stray byte becomes U+FFFD, the three bytes EF BF BD, so the output stays valid UTF-8.
    EXPECT_EQ(ToJson(std::string("a\xff")), "\"a\xEF\xBF\xBD\"");
}

} // namespace
