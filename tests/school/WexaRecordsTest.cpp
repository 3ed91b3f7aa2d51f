/*
 * Checks how the school records turn into JSON and back, without a server or scene. Written
 * records are compared by their text, since key order matters there, and answers are read from
 * JSON that lacks keys to see which values the fields then have.
 */
#include "school/ScoreData.h"
#include "school/StudyGroup.h"
#include "seams/school/StudentAssignment.h"
#include "seams/school/UserData.h"

#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

namespace {

// The records the app writes keep their keys in order; an attempt without words still has its
// (empty) list of words.
TEST(WexaRecordsTest, WrittenRecordsKeepTheirKeys) {
    // The values are given in field order: one word "p" scoring 60, with one sound "k" scoring 50
    // in its breakdown. The nested braces become the nested lists of the expected text.
    WEXA::StudentAssignment assignment{"s", "a", 70, {{"p", 60, "cat", "snd", {{"k", 50}}}}};
    EXPECT_EQ(engine::JsonUtility::ToJson(assignment),
              R"({"student_id":"s","assignment_id":"a","score":70,"phonicsRecords":[{"phonics_id":"p","score":60,)"
              R"("text":"cat","sound_id":"snd","break_down":[{"phonic_sound":"k","score":50}]}]})");
    EXPECT_EQ(engine::JsonUtility::ToJson(WEXA::StudentAssignment{"s", "a", 0, {}}),
              R"({"student_id":"s","assignment_id":"a","score":0,"phonicsRecords":[]})");
    WEXA::UserData user;
    user.id = "u";
    user.token = "t";
    const std::string written = engine::JsonUtility::ToJson(user);
    // Positions in the text are compared, so this checks the order of the keys without fixing how
    // unset fields are written.
    EXPECT_LT(written.find("\"id\""), written.find("\"email\""));
    EXPECT_LT(written.find("\"school\""), written.find("\"token\""));
    EXPECT_LT(written.find("\"role\""), written.find("\"avatar\""));
    const auto read = engine::JsonUtility::FromJson<WEXA::UserData>(written);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->token, "t");
}

// Answers that lack keys leave those fields at their defaults.
TEST(WexaRecordsTest, MissingKeysKeepTheirDefaults) {
    const auto group = engine::JsonUtility::FromJson<WEXA::StudyGroup>(R"({"title":"Class 1","tags":["a"]})");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->title, "Class 1");
    EXPECT_EQ(group->_id, "");
    EXPECT_FALSE(group->archive);
    EXPECT_EQ(group->tags, std::vector<std::string>{"a"});
    const auto words = engine::JsonUtility::FromJson<WEXA::PhonicGroupData>(R"({"_id":"g","__v":3})");
    ASSERT_TRUE(words);
    EXPECT_EQ(words->__v, 3);
    EXPECT_TRUE(words->phonic_ids.empty());
    // The scores here are strings, and report is a map looked up by its JSON key "k". The missing
    // totalScore and the missing name within a rank entry both read as empty text.
    const auto report = engine::JsonUtility::FromJson<WEXA::ScoreData>(
        R"({"averageScore":"75","rank":[{"student_id":"s2","score":"80"}],"report":{"k":{"word":"cat"}}})");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->totalScore, "");
    ASSERT_EQ(report->rank.size(), 1u);
    EXPECT_EQ(report->rank[0].name, "");
    EXPECT_EQ(report->report.at("k").word, "cat");
    const auto student = engine::JsonUtility::FromJson<WEXA::StudentData>(R"({"_id":"s1"})");
    ASSERT_TRUE(student);
    EXPECT_EQ(student->role, "");
}

} // namespace
