#pragma once
#include "seams/liveclass/LiveJson.h"

#include "engine/json/JsonMapping.h"
#include "engine/json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>

// A student's answer to an action, with its payload read as the record of the answered type.
struct FeedbackActionEvent {
    std::optional<std::string> action_id; // left null by this client
    std::optional<std::string> user_id;   // the parent account id
    std::optional<std::string> action_type;
    engine::JsonValue data;
    std::optional<std::string> action_feedback_endpoint;

    template <typename T>
    std::optional<T> MapData() const {
        return LiveClass::MapPayload<T>(data);
    }
};
ENGINE_JSON(FeedbackActionEvent, action_id, user_id, action_type, data, action_feedback_endpoint)

struct FeedbackActionData {
    std::optional<std::string> video_time; // "hh:mm:ss,fff"
};
ENGINE_JSON(FeedbackActionData, video_time)

struct FeedbackActionImage : FeedbackActionData {
    std::optional<std::string> resource_id;
};
ENGINE_JSON_DERIVED(FeedbackActionImage, FeedbackActionData, resource_id)

struct FeedbackMicrophone {
    std::optional<std::string> word;
    std::optional<std::string> score; // percent with two decimals, "87.50"
    std::int32_t star_amount = 0;
};
ENGINE_JSON(FeedbackMicrophone, word, score, star_amount)

struct FeedbackMakeChoices {
    std::optional<std::string> answer;
    bool is_correct = false;
    std::int32_t star_amount = 0;
};
ENGINE_JSON(FeedbackMakeChoices, answer, is_correct, star_amount)
