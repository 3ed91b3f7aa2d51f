#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace KMInbox {

// What makes a published template due; the server sends the integer value.
enum class MsgScheduleType : std::int32_t {
    None = 1,
    Time = 2,
    EndLesson = 3,
    EndUnit = 4,
    EndLevel = 5,
    DonotLaunch = 6,
    WeeklyGoal = 8,
};

// When a template is due. Level, unit and lesson count from 1; volume is the
// weekly goal in minutes, or a reminder's delay in minutes.
struct ScheduleEventData {
    MsgScheduleType type = MsgScheduleType::None;
    std::string active_date;
    std::int32_t level = 0;
    std::int32_t unit = 0;
    std::int32_t lesson = 0;
    std::int32_t volume = 0;
    bool is_success = false;
};
ENGINE_JSON(ScheduleEventData, type, active_date, level, unit, lesson, volume, is_success)

} // namespace KMInbox

// One message of the parent's inbox, and also one published template (whose
// `_id` the messages made from it carry as their `event_message_id`).
struct MsgInfo {
    std::string text;
    std::string sender_id;
    std::string send_date;
    std::string _id;
    std::string event_message_id;
    bool is_active = false;
    std::optional<KMInbox::ScheduleEventData> schedule_event_data;
};
ENGINE_JSON(MsgInfo, text, sender_id, send_date, _id, event_message_id, is_active, schedule_event_data)

// The parent's private message list, as the server answers it and as the
// local copy keeps it.
struct MessageEventData {
    std::string last_updated;
    std::vector<MsgInfo> message;
};
ENGINE_JSON(MessageEventData, last_updated, message)
