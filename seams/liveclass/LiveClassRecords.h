#pragma once
#include "seams/liveclass/LiveActionRecords.h"
#include "seams/liveclass/LiveResourceRecords.h"

#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace LiveClass {

// A class as the lobby lists it.
struct RoomData {
    std::optional<std::string> _id;
    std::optional<std::string> accent;
    std::optional<std::string> class_id; // the id of bookings, history and ratings
    std::optional<std::string> title;
    std::optional<std::string> teacher_name;
    std::optional<std::string> teacher_image;
    std::optional<std::string> class_info;
    std::int32_t duration = 0; // minutes
    std::optional<std::string> image;
    std::optional<std::string> start_time;
    bool is_ar = false;
    std::optional<std::string> class_code; // joins and fetches the class
    std::optional<std::string> tags;
    std::int32_t rate_point_total = 0;
    std::int32_t rate_amount = 0;
    std::optional<std::string> description;
};
ENGINE_JSON(RoomData, _id, accent, class_id, title, teacher_name, teacher_image, class_info, duration, image,
            start_time, is_ar, class_code, tags, rate_point_total, rate_amount, description)

// A class with everything it takes to run it: its resources, timeline and database endpoints.
struct ClassRoom : RoomData {
    std::optional<std::string> class_level;
    std::vector<LiveResourceData> resources;
    std::vector<std::optional<LiveActionConfig>> action_templates; // the timeline
    std::optional<std::string> countries;
    std::optional<std::string> accessory;
    std::optional<std::string> action_endpoint;
    std::optional<std::string> messages_endpont;
    std::optional<std::string> members_endpoint;
    std::optional<std::string> interaction_endpoint;
    std::optional<std::string> action_feedback_endpoint;
    std::optional<std::string> live_uri;
    std::optional<std::string> waiting_video; // may be empty
};
ENGINE_JSON_DERIVED(ClassRoom, RoomData, class_level, resources, action_templates, countries, accessory,
                    action_endpoint, messages_endpont, members_endpoint, interaction_endpoint, action_feedback_endpoint,
                    live_uri, waiting_video)

struct ClassHistory {
    std::optional<std::string> class_id;
    std::optional<std::string> status; // "booked" for a booked class
};
ENGINE_JSON(ClassHistory, class_id, status)

// The parent's live-class data kept by the server.
struct LiveClassParentData {
    std::vector<std::string> keys; // kept as received
    std::int32_t star_amount = 0;
};
ENGINE_JSON(LiveClassParentData, keys, star_amount)

struct LiveStreamRoomData {
    std::vector<RoomData> roomDatas;
};
ENGINE_JSON(LiveStreamRoomData, roomDatas)

} // namespace LiveClass
