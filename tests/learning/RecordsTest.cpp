/*
 * Parses small JSON texts into the learning records and checks that keys absent from the text
 * leave a field at its default, be it a number, a flag or a list. The parse result is asserted
 * before it is dereferenced, and a failure prints its error.
 */
#include "learning/UnitInfo.h"
#include "backend/storage/LearnedData.h"

#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

namespace {

TEST(LearningRecordsTest, MissingKeysKeepTheirDefaults) {
    // The key "unknown" matches nothing the test reads and must not make the parse fail.
    auto activity = engine::JsonUtility::FromJson<ActivityInfo>(
        R"({"_id":"a1","title":"T","game_data":[{"game_type":"QUIZ","video_data":[{"video_uri":"v.mp4"}]},
            {"game_type":"TTS"}],"unknown":5})");
    ASSERT_TRUE(activity) << activity.error();
    EXPECT_EQ(activity->Id(), "a1");
    EXPECT_FALSE(activity->skip);
    ASSERT_EQ(activity->game_data.size(), 2u);
    ASSERT_EQ(activity->game_data[0].video_data.size(), 1u);
    EXPECT_EQ(activity->game_data[0].video_data[0].nextIndex, -1);
    EXPECT_FALSE(activity->game_data[0].video_data[0].isLoop);
    EXPECT_TRUE(activity->game_data[1].video_data.empty());
    EXPECT_TRUE(activity->game_data[1].sub_id_list.empty());

    auto unit = engine::JsonUtility::FromJson<UnitInfo>(R"({"name":"U","lessons":[{"type":1}]})");
    ASSERT_TRUE(unit) << unit.error();
    ASSERT_EQ(unit->lessons.size(), 1u);
    // The JSON holds the plain number 1, so the numeric value of END_UNIT is part of the data
    // format and must not shift.
    EXPECT_EQ(unit->lessons[0].type, LessonType::END_UNIT);
    EXPECT_TRUE(unit->lessons[0].activities.empty());
}

TEST(LearningRecordsTest, ContentSetListsDefaultToEmpty) {
    auto set = engine::JsonUtility::FromJson<LearnedData>(
        R"({"learned_words":[{"word":"cat","speaking":3}],"reward":[{"name":"jewel","amount":2}]})");
    ASSERT_TRUE(set) << set.error();
    ASSERT_EQ(set->learned_words.size(), 1u);
    EXPECT_EQ(set->learned_words[0].speaking, 3);
    EXPECT_TRUE(set->incidental_words.empty());
    EXPECT_TRUE(set->phonic.empty());
    ASSERT_EQ(set->reward.size(), 1u);
    EXPECT_EQ(set->reward[0].amount, 2);
}

} // namespace
