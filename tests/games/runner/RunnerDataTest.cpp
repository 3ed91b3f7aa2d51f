/*
 * Pins down how a runner set is read from JSON: which value types are accepted, what absent keys
 * fall back to, and how the record's helpers correct a count, list media addresses and turn text
 * into numbers. The type cases run against both record layouts, RunningGameData and the one in
 * RunningGameV1, and expect the same answer from each. The tests need no scene or server, since
 * they work on records in memory.
 */
#include "games/runner/runner/RunnerData.h"

#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using RunningGame::RunningGameData;

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct ReadCase {
    const char* name;
    std::string json;
    bool reads;
};

class RunnerDataReadTest : public testing::TestWithParam<ReadCase> {};

// Only the success of the read is compared, not the values. The JSON is printed on failure because
// the two expectations share one case.
TEST_P(RunnerDataReadTest, TypesAreStrict) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(engine::JsonUtility::FromJson<RunningGameData>(c.json).ok(), c.reads) << c.json;
    EXPECT_EQ(engine::JsonUtility::FromJson<RunningGameV1::RunningGameData>(c.json).ok(), c.reads) << c.json;
}

// Theme, character and count must be JSON numbers, while volume and scale must be JSON strings. A
// value of the wrong type fails the whole record instead of leaving that one field at its default.
INSTANTIATE_TEST_SUITE_P(
    Records, RunnerDataReadTest,
    testing::Values(ReadCase{"Empty", "{}", true}, ReadCase{"ThemeCode", R"({"theme":2,"character":1})", true},
                    ReadCase{"ThemeWord", R"({"theme":"CITY"})", false},
                    ReadCase{"CharacterWord", R"({"character":"PIRA"})", false},
                    ReadCase{"VolumeText", R"({"bgm_volume":"0.6"})", true},
                    ReadCase{"VolumeNumber", R"({"bgm_volume":0.6})", false},
                    ReadCase{"ScaleText", R"({"items_info":[{"word":"cat","scale":"20"}]})", true},
                    ReadCase{"ScaleNumber", R"({"items_info":[{"word":"cat","scale":20}]})", false},
                    ReadCase{"CountText", R"({"correct_count":"3"})", false},
                    ReadCase{"NotAnObject", R"(["items_info"])", false}, ReadCase{"NotJson", "{items", false}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// The assertions on ok() come before the fields are read, since a failed read has no record to
// look into. In the older layout one given key (theme 1) must not disturb the default of another.
TEST(RunnerDataTest, AbsentKeysKeepTheirDefaults) {
    const auto data = engine::JsonUtility::FromJson<RunningGameData>("{}");
    ASSERT_TRUE(data.ok());
    EXPECT_TRUE(data->items_info.empty());
    EXPECT_EQ(data->character, RunningGame::Character::DOVO);
    EXPECT_EQ(data->theme, RunningGame::Theme::CITY);
    EXPECT_EQ(data->correct_count, 10);
    EXPECT_EQ(data->GetCorrectCount(), 10);
    const auto older = engine::JsonUtility::FromJson<RunningGameV1::RunningGameData>(R"({"theme":1})");
    ASSERT_TRUE(older.ok());
    EXPECT_EQ(older->theme, RunningGameV1::Theme::JUNGLE);
    EXPECT_EQ(older->correct_count, 10);
}

// This fallback differs from the default: an absent count is 10, but a written count of 0 or -3
// becomes 5. The stored field is not checked here, only the getter's answer.
TEST(RunnerDataTest, CorrectCountBelowOneCountsFive) {
    for (const auto& [count, expected] : std::vector<std::pair<int, int>>{{1, 1}, {0, 5}, {-3, 5}, {7, 7}}) {
        RunningGameData data;
        data.correct_count = count;
        EXPECT_EQ(data.GetCorrectCount(), expected) << count;
    }
}

struct UriCase {
    const char* name;
    std::string json;
    std::vector<std::string> uris;
};

class RunnerUriTest : public testing::TestWithParam<UriCase> {};

// The lists are compared as vectors, so order and duplicates matter as well as content.
TEST_P(RunnerUriTest, ListsTheMediaInOrder) {
    const auto data = engine::JsonUtility::FromJson<RunningGameData>(GetParam().json);
    ASSERT_TRUE(data.ok());
    EXPECT_EQ(data->GetURI(), GetParam().uris);
}

// The expected order is picture and sound item by item, then the sound for a correct answer, then
// the music. Empty and absent addresses are left out, and music_intro_uri is not listed even when
// it is the only address.
INSTANTIATE_TEST_SUITE_P(
    Media, RunnerUriTest,
    testing::Values(
        UriCase{
            "EveryAddress",
            R"({"items_info":[{"image_uri":"a.png","hit_audio_uri":"a.wav"},{"image_uri":"b.png","hit_audio_uri":"b.wav"}],
                    "sound_correct_uri":"ok.wav","bgm_uri":"m.mp3","music_intro_uri":"intro.mp3"})",
            {"a.png", "a.wav", "b.png", "b.wav", "ok.wav", "m.mp3"}},
        UriCase{"PicturesOnly",
                R"({"items_info":[{"image_uri":"a.png","hit_audio_uri":""},{"image_uri":"b.png"}],
                    "sound_correct_uri":"","bgm_uri":""})",
                {"a.png", "b.png"}},
        UriCase{"NoItems", R"({"bgm_uri":"m.mp3","music_intro_uri":"intro.mp3"})", {"m.mp3"}},
        UriCase{"Nothing", R"({"music_intro_uri":"intro.mp3"})", {}}),
    [](const testing::TestParamInfo<UriCase>& info) { return std::string(info.param.name); });

// A single item keeps the empty entry for its missing sound, so picture and sound stay at fixed
// positions. The set's own list, tested above, leaves such entries out.
TEST(RunnerDataTest, ItemListsPictureThenSound) {
    ItemInfo item;
    item.image_uri = "a.png";
    EXPECT_EQ(item.GetURI(), (std::vector<std::string>{"a.png", ""}));
}

TEST(RunnerDataTest, NumbersReadOnlyAsAWholeText) {
    const std::vector<std::pair<std::string, std::optional<float>>> cases = {
        {"0.6", 0.6f},         {"20", 20.0f},          {"-50", -50.0f},     {"", std::nullopt},
        {"abc", std::nullopt}, {"1.5x", std::nullopt}, {" 1", std::nullopt}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(RunningGame::ReadNumber(text), expected) << text;
}

} // namespace
