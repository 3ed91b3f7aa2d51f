#pragma once
#include "seams/liveclass/LiveActionRecords.h"

#include "engine/json/JsonMapping.h"
#include "engine/text/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

struct MessageConfig {
    std::optional<std::string> message_type; // "msg" for a line typed in the chat
    std::optional<std::string> data;         // the line, as inbox markup
};
ENGINE_JSON(MessageConfig, message_type, data)

struct LiveSender {
    std::optional<std::string> user_id;   // the parent account id
    std::optional<std::string> user_name; // the child's first name
};
ENGINE_JSON(LiveSender, user_id, user_name)

// An entry of a class's chat: a line, or (isParasite) a teacher action carried in the chat.
struct LiveMessageEvent {
    std::optional<std::string> message_id;
    MessageConfig message_config;
    std::int64_t message_time = engine::Clock::UnixTimeMilliseconds(); // when the entry was made
    LiveSender live_sender;
    std::optional<std::string> message_endpoint;
    bool isParasite = false;
    std::optional<LiveActionConfig> dataParasite;

    LiveMessageEvent() = default;
    LiveMessageEvent(std::string messageData, std::string messge_type, std::string parentId, std::string nickName,
                     std::optional<std::string> message_endpoint)
        : message_config{std::move(messge_type), std::move(messageData)},
          live_sender{std::move(parentId), std::move(nickName)},
          message_endpoint(std::move(message_endpoint)) {}
};
ENGINE_JSON(LiveMessageEvent, message_id, message_config, message_time, live_sender, message_endpoint, isParasite,
            dataParasite)

// An entry of a class's members, keyed by the member's user id.
struct MemberEvent {
    std::optional<std::string> _id;
    std::optional<std::string> username;
    std::optional<std::string> status; // "online" or "offline"
};
ENGINE_JSON(MemberEvent, _id, username, status)

// A reaction: "react_" and its number (1 like, 2 love, 3 confuse).
struct InteractiveEvent {
    std::optional<std::string> end_point;
    std::optional<std::string> interaction;
};
ENGINE_JSON(InteractiveEvent, end_point, interaction)

struct RatingData {
    std::optional<std::string> class_id;
    std::int32_t points = 0;
    std::optional<std::string> message;
};
ENGINE_JSON(RatingData, class_id, points, message)
