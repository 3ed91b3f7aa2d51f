/*
 * Checks the live-class records against literal JSON in both directions. The writing test compares
 * whole strings, so key order and the nulls for unset fields are part of what it fixes. The
 * reading tests go through FromJson and then, for resources and actions, through MapData, which
 * turns a loosely typed payload into the record the caller names. A missing key is expected to
 * leave the field's default in place.
 */
#include "seams/liveclass/LiveChatRecords.h"
#include "seams/liveclass/LiveClassRecords.h"
#include "seams/liveclass/LiveFeedbackRecords.h"

#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::JsonUtility::FromJson;

TEST(LiveRecordsTest, RecordsAreWrittenWholeWithAbsentTextsAsNull) {
    LiveMessageEvent line("Hi", "msg", "p1", "Ann", "m-ep");
    line.message_time = 5;
    // The constructor's first two texts land inside message_config, as data and then message_type,
    // and the next two inside live_sender.
    EXPECT_EQ(LiveClass::ToJson(line),
              R"({"message_id":null,"message_config":{"message_type":"msg","data":"Hi"},"message_time":5,)"
              R"("live_sender":{"user_id":"p1","user_name":"Ann"},"message_endpoint":"m-ep","isParasite":false,)"
              R"("dataParasite":null})");
    EXPECT_EQ(LiveClass::ToJson(FeedbackActionEvent{}),
              R"({"action_id":null,"user_id":null,"action_type":null,"data":null,"action_feedback_endpoint":null})");
    EXPECT_EQ(LiveClass::ToJson(RatingData{"c1", 4, std::nullopt}), R"({"class_id":"c1","points":4,"message":null})");
}

TEST(LiveRecordsTest, AClassReadsWithItsDefaultsWhereKeysAreMissing) {
    auto room = FromJson<LiveClass::ClassRoom>(
        R"({"class_code":"K1","duration":45,"resources":[{"_id":"r1","type":"image","data":{"uri":"u"}}],)"
        R"("action_templates":[null,{"action_type":"update_image"}],"unknown":1})");
    ASSERT_TRUE(room) << room.error();
    EXPECT_EQ(room->class_code, "K1");
    EXPECT_EQ(room->duration, 45);
    EXPECT_FALSE(room->title);
    EXPECT_FALSE(room->is_ar);
    EXPECT_EQ(room->rate_amount, 0);
    // A null in the list keeps its place as an empty entry, so the size is 2 and later positions
    // do not shift. Code that walks the timeline has to test each entry before using it.
    ASSERT_EQ(room->action_templates.size(), 2u);
    EXPECT_FALSE(room->action_templates[0]);
    EXPECT_EQ(room->action_templates[1]->duration, 10);
    EXPECT_EQ(LiveActionEvent{}.action_config.duration, 10);
    EXPECT_EQ(ActionVideo{}.volume, "1");

    auto history = FromJson<std::vector<LiveClass::ClassHistory>>(R"([{"class_id":null,"status":"booked"}])");
    ASSERT_TRUE(history);
    // An explicit null reads the same as a missing key.
    EXPECT_FALSE((*history)[0].class_id);
}

TEST(LiveRecordsTest, APayloadReadsAsTheRecordOfItsType) {
    auto picture = FromJson<LiveClass::LiveResourceData>(R"({"_id":"r1","type":"image","data":{"uri":"u"}})");
    const auto image = picture->MapData<LiveClass::LiveImageData>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->uri, "u");
    EXPECT_EQ(image->min_x, "0");
    EXPECT_EQ(image->min_y, "0");
    EXPECT_EQ(image->max_x, "100");
    EXPECT_EQ(image->max_y, "100");
    // The payload has no grid keys, so the same data read as an animation is a sheet of one frame.
    const auto sheet = picture->MapData<LiveClass::LiveAnimation>();
    EXPECT_EQ(sheet->columns, 1);
    EXPECT_EQ(sheet->rows, 1);

    auto animate = FromJson<LiveActionConfig>(R"({"action_type":"update_animate","data":{"resource_id":"r1"}})");
    EXPECT_EQ(animate->MapData<LiveActionData>()->resource_id, "r1");
    EXPECT_EQ(animate->MapData<ActionAnimate>()->frame_ms, 100);
    EXPECT_EQ(animate->MapData<ActionAnimate>()->loop_count, -1);

    // A give_star without data gives no stars; one with data gives its amount.
    auto bare = FromJson<LiveActionConfig>(R"({"action_type":"give_star"})");
    EXPECT_FALSE(bare->MapData<ActionGiveStar>());
    EXPECT_FALSE(bare->MapData<LiveActionData>());
    auto star = FromJson<LiveActionConfig>(R"({"action_type":"give_star","data":{"amount":2}})");
    EXPECT_EQ(star->MapData<ActionGiveStar>()->amount, 2);
    // Data that is a text and not an object maps to no record.
    EXPECT_FALSE(FromJson<LiveActionConfig>(R"({"data":"text"})")->MapData<ActionGiveStar>());
}

TEST(LiveRecordsTest, VideoTimesAreFourNumbersOrZero) {
    // Colons part hours, minutes and seconds, and a comma the milliseconds: 00:01:05,250 is 60000
    // + 5000 + 250 = 65250. The malformed cases give 0, which a caller cannot tell from the very
    // start of the video.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"00:01:05,250", 65250}, {"01:00:00,001", 3600001}, {"1:05", 0}, {"00:01:05", 0},  {"00:01:05.250", 0},
        {"00:01:05,250,1", 0},   {"aa:01:05,250", 0},       {"", 0},     {"00:01:05,", 0}, {"00:-1:05,250", 0},
    };
    for (const auto& [text, millisec] : cases) EXPECT_EQ(LiveClass::VideoTimeMillisec(text), millisec) << text;
}

} // namespace
