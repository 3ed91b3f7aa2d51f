/*
 * Checks a set of unrelated helpers: list checks, conversion through JSON, one-time tokens, word
 * and text differences, UTF-16 lengths, time stamps, and helpers for the scene and for audio.
 * Tests that depend on the current time set Clock first, so their results are fixed. Many cases
 * pin down edge behaviour that callers may lean on, such as what a miss returns and which input
 * raises an exception.
 */
#include "foundation/utility/HelperExtension.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioClip.h"
#include "engine/text/Clock.h"
#include "engine/graphics/Camera.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <list>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using HelperExtension::DiffEntry;

// The source of the JSON conversions; it has one field more than LessonRef, which the conversion
// has to pass over.
struct Lesson {
    int32_t id = 0;
    std::string title;
    float score = 0.0f;
};
ENGINE_JSON(Lesson, id, title, score)

struct LessonRef {
    int32_t id = 0;
    std::string title;
};
ENGINE_JSON(LessonRef, id, title)

struct LessonWithNumberTitle {
    // Lesson holds a string under the same name, so converting must fail; the 7 shows afterwards
    // whether the target was written to.
    int32_t title = 7;
};
ENGINE_JSON(LessonWithNumberTitle, title)

using HelperExtensionTest = testing_support::EngineFixture;

// A std::list is refused even though it holds elements, and so is a null pointer. With an index
// the element must exist: for two elements 1 passes, while 2 and -1 do not.
TEST_F(HelperExtensionTest, SafeAcceptsOnlyPresentListsWithTheElement) {
    const std::vector<int> empty;
    const std::vector<int> two{4, 5};
    const std::list<int> notAList{1, 2, 3};
    EXPECT_FALSE(HelperExtension::Safe(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_FALSE(HelperExtension::Safe(&empty));
    EXPECT_TRUE(HelperExtension::Safe(&two));
    EXPECT_FALSE(HelperExtension::Safe(&notAList));

    EXPECT_TRUE(HelperExtension::Safe(&two, 1));
    EXPECT_FALSE(HelperExtension::Safe(&two, 2));
    EXPECT_FALSE(HelperExtension::Safe(&two, -1));
    EXPECT_FALSE(HelperExtension::Safe(&empty, 0));
    EXPECT_FALSE(HelperExtension::Safe(&notAList, 0));
}

TEST_F(HelperExtensionTest, TryDataConvertsThroughJsonAndRaisesOnAMismatch) {
    LessonRef out;
    EXPECT_TRUE(HelperExtension::TryData(Lesson{3, "Colours", 0.5f}, out));
    EXPECT_EQ(out.id, 3);
    EXPECT_EQ(out.title, "Colours");

    LessonWithNumberTitle untouched;
    EXPECT_THROW(HelperExtension::TryData(Lesson{3, "Colours", 0.5f}, untouched), std::invalid_argument);
    EXPECT_EQ(untouched.title, 7);
}

// RandFunctionId hands out a token that RandFunctinActivate accepts once. b and c are both still
// open when everything is cleared, so neither is accepted afterwards.
TEST_F(HelperExtensionTest, TokensAreConsumedOnceAndClearedTogether) {
    const int32_t a = HelperExtension::RandFunctionId();
    const int32_t b = HelperExtension::RandFunctionId();
    EXPECT_GE(a, 0);
    EXPECT_TRUE(HelperExtension::RandFunctinActivate(a));
    EXPECT_FALSE(HelperExtension::RandFunctinActivate(a));

    const int32_t c = HelperExtension::RandFunctionId();
    HelperExtension::ClearAllRandActivate();
    EXPECT_FALSE(HelperExtension::RandFunctinActivate(b));
    EXPECT_FALSE(HelperExtension::RandFunctinActivate(c));
    EXPECT_TRUE(HelperExtension::runningFunctionIds().empty());
}

// Words are compared place by place, with no attempt to realign them, and case counts. Splitting
// happens at every single space, so "a  b" has an empty word at place 1, which pushes "b" to place
// 2 and gives two entries.
TEST_F(HelperExtensionTest, DiffWordListsTheDifferingWords) {
    struct Case {
        const char* first;
        const char* second;
        std::vector<DiffEntry> expected;
    };
    const std::vector<Case> cases{
        {"I like cats", "I like dogs", {{2, "cats", "dogs"}}},
        {"I like", "I like dogs too", {{2, "", "dogs"}, {3, "", "too"}}},
        {"I like dogs", "I like dogs", {}},
        {"a  b", "a b", {{1, "", "b"}, {2, "b", ""}}},
        {"Cat", "cat", {{0, "Cat", "cat"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelperExtension::DiffWord(c.first, c.second), c.expected) << c.first << " / " << c.second;
}

// 0 is kept plain, -1 becomes red and 1 green; a piece with another number is left out of the
// text.
TEST_F(HelperExtensionTest, BuildDiffTextColoursRemovedAndAddedPieces) {
    const HelperExtension::DiffList list{{0, "I "}, {-1, "has"}, {1, "have"}, {2, "ignored"}};
    EXPECT_EQ(HelperExtension::BuildDiffText(&list), "I <color=red>has</color><color=green>have</color>");
    EXPECT_EQ(HelperExtension::BuildDiffText(nullptr), "");
}

// Despite its name the function removes nothing: it renames the key to "removeKey" and keeps the
// null value. Keys with a value and keys that do not occur leave the text as it was.
TEST_F(HelperExtensionTest, RemoveNullOrEmptyNodeRenamesKeysWithoutValue) {
    const std::string source = R"({"a":"x","b":null,"c":1})";
    EXPECT_EQ(HelperExtension::RemoveNullOrEmptyNode(source, "b"), R"({"a":"x","removeKey":null,"c":1})");
    EXPECT_EQ(HelperExtension::RemoveNullOrEmptyNode(source, "c"), source);
    EXPECT_EQ(HelperExtension::RemoveNullOrEmptyNode(source, "zz"), source);
    EXPECT_EQ(HelperExtension::RemoveNullOrEmptyNode(source, "a"), source);
    EXPECT_EQ(HelperExtension::RemoveNullOrEmptyNode("", "a"), "");

    // Every field of the key is looked at; a filled one stays.
    EXPECT_EQ(HelperExtension::RemoveNullOrEmptyNode(R"([{"n":"","m":1},{"n":"z","m":2}])", "n"),
              R"([{"removeKey":"","m":1},{"n":"z","m":2}])");
    // A last field has no comma after it, so nothing is rewritten at all.
    EXPECT_EQ(HelperExtension::RemoveNullOrEmptyNode(R"({"n":null,"k":1,"n2":null})", "n"),
              R"({"n":null,"k":1,"n2":null})");

    // A key at the very start of the text, with no quote before it, raises an exception.
    EXPECT_THROW(HelperExtension::RemoveNullOrEmptyNode("b:null,", "b"), std::out_of_range);
}

// Utf8Length is not a length: it gives the bytes less the code units, halved. Six Thai characters
// take 18 bytes and 6 units, so (18 - 6) / 2 = 6, while plain ASCII gives 0.
TEST_F(HelperExtensionTest, Utf16HelpersCountCodeUnitsAndKeepSurrogatePairs) {
    EXPECT_EQ(HelperExtension::Utf8Length("abc"), 0);
    EXPECT_EQ(HelperExtension::Utf8Length("สวัสดี"), 6);  // six code units of three bytes each
    EXPECT_EQ(HelperExtension::Utf8Length("é"), 0);        // two bytes, one unit: (2 - 1) / 2

    const std::string withPair = "ab\U0001F600c";  // the emoji is code units 2 and 3
    // Three units would cut the emoji in half, so it is left out whole; four units take it in.
    EXPECT_EQ(HelperExtension::Utf8Substring(withPair, 3), "ab");
    EXPECT_EQ(HelperExtension::Utf8Substring(withPair, 4), "ab\U0001F600");
    EXPECT_EQ(HelperExtension::Utf8Substring(withPair, 2), "ab");
    EXPECT_EQ(HelperExtension::Utf8Substring(withPair, 5), withPair);
    EXPECT_EQ(HelperExtension::Utf8Substring("ภาษาไทย", 3), "ภาษ");
}

TEST_F(HelperExtensionTest, TimeStampsFollowTheClock) {
    Clock::Set(DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc), TimeSpan::Zero());
    const int64_t now = HelperExtension::CurrentTimestamp();
    EXPECT_EQ(now, DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc).ToUnixTimeMilliseconds());
    // 2500 ms are two and a half seconds, and the half is cut off, not rounded.
    EXPECT_EQ(HelperExtension::CurrentSecondPassed(now - 2500), 2);

    const DateTime moment(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(HelperExtension::ToUString(moment), "2024-03-05 14:07:09Z");
    EXPECT_EQ(HelperExtension::ParseU(HelperExtension::ToUString(moment)), moment);
    // Only the form that ToUString writes is read back; a "T" between date and time is refused.
    EXPECT_ANY_THROW(HelperExtension::ParseU("2024-03-05T14:07:09"));
}

TEST_F(HelperExtensionTest, WeekDateIsTheSundayOfTheCurrentWeek) {
    struct Case {
        DateTime now;
        DateTime sunday;
    };
    // A Sunday is its own week's start and a Saturday goes back six days, both to midnight. The
    // last row, a Friday, goes back five days across the end of a leap-year February.
    const std::vector<Case> cases{
        {DateTime(2024, 3, 3, 9, 0, 0), DateTime(2024, 3, 3)},   // a Sunday
        {DateTime(2024, 3, 9, 23, 0, 0), DateTime(2024, 3, 3)},  // the Saturday after it
        {DateTime(2024, 3, 1, 12, 0, 0), DateTime(2024, 2, 25)},
    };
    for (const auto& c : cases) {
        Clock::Set(c.now, TimeSpan::Zero());
        EXPECT_EQ(HelperExtension::WeekDate(), c.sunday) << c.now.ToString();
    }
}

// A count of 3 gives steps of 1 / (3 - 1) = 0.5. A count of 1 has no step to divide into and gives
// 0. The draw is random, hence the 30 rounds.
TEST_F(HelperExtensionTest, RandBlendTreeValueIsOneOfTheEvenlySpacedValues) {
    EXPECT_EQ(HelperExtension::RandBlendTreeValue(1), 0.0f);
    for (int i = 0; i < 30; ++i) {
        const float v = HelperExtension::RandBlendTreeValue(3);
        EXPECT_TRUE(v == 0.0f || v == 0.5f || v == 1.0f) << v;
    }
}

// The camera stands at z = -10 and looks along positive z, so the plane at 0 lies ahead and the
// one at -20 behind. A miss gives the zero vector, which is why the hit must also differ from
// zero.
TEST_F(HelperExtensionTest, MouseToPlanePositionMeetsThePlaneInFrontOnly) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->transform()->position({0, 0, -10});
    engine::Input::SetMousePosition({100, 50, 0});
    Step();

    const engine::Vector3 hit = HelperExtension::MouseToPlanePosition(camera, 0.0f);
    EXPECT_NEAR(hit.z, 0.0f, 1e-4f);
    EXPECT_NE(hit, engine::Vector3::zero());
    EXPECT_EQ(HelperExtension::MouseToPlanePosition(camera, -20.0f), engine::Vector3::zero());
    EXPECT_THROW(HelperExtension::MouseToPlanePosition(nullptr, 0.0f), std::invalid_argument);
}

// The search includes the root itself. "Target" in the hidden branch comes first among the
// children, so it would be found before "TARGET" if inactive branches were not skipped with
// everything below them.
TEST_F(HelperExtensionTest, FindChildIgnoresCaseAndSkipsInactiveBranches) {
    auto* root = engine::GameObject::Create("Root")->transform();
    auto* hidden = engine::GameObject::Create("Hidden")->transform();
    hidden->SetParent(root);
    auto* inHidden = engine::GameObject::Create("Target")->transform();
    inHidden->SetParent(hidden);
    hidden->gameObject()->SetActive(false);
    auto* visible = engine::GameObject::Create("Branch")->transform();
    visible->SetParent(root);
    auto* target = engine::GameObject::Create("TARGET")->transform();
    target->SetParent(visible);

    EXPECT_EQ(HelperExtension::FindChild(root, "target"), target);
    EXPECT_EQ(HelperExtension::FindChild(root, "root"), root);
    EXPECT_EQ(HelperExtension::FindChild(root, "hidden"), nullptr);
    EXPECT_THROW(HelperExtension::FindChild(nullptr, "x"), std::invalid_argument);
}

TEST_F(HelperExtensionTest, CloneAudioClipCopiesEverySample) {
    // The length counts samples per channel, so 4 samples on 2 channels take 8 floats.
    auto clip = engine::AudioClip::Create("voice", 4, 2, 8000, true);
    const std::vector<float> samples{0.1f, -0.2f, 0.3f, -0.4f, 0.5f, -0.6f, 0.7f, -0.8f};
    clip->SetData(samples, 0);

    auto copy = HelperExtension::CloneAudioClip(clip, "copy");
    EXPECT_EQ(copy->name(), "copy");
    EXPECT_EQ(copy->samples(), 4);
    EXPECT_EQ(copy->channels(), 2);
    EXPECT_EQ(copy->frequency(), 8000);
    std::vector<float> read(8);
    copy->GetData(read, 0);
    EXPECT_EQ(read, samples);
    // Silencing the original afterwards shows that the copy has sample data of its own.
    clip->SetData(std::vector<float>(8, 0.0f), 0);
    copy->GetData(read, 0);
    EXPECT_EQ(read, samples);
}

} // namespace
