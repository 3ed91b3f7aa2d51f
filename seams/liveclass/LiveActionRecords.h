#pragma once
#include "seams/liveclass/LiveJson.h"

#include "engine/json/JsonMapping.h"
#include "engine/json/JsonValue.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LiveClass {

// A stream time "hh:mm:ss,fff" in milliseconds; any text that is not exactly four numbers
// separated by two colons and a comma counts as 0.
inline std::int32_t VideoTimeMillisec(std::string_view text) {
    std::int64_t parts[4] = {};
    const char separators[3] = {':', ':', ','};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        const auto [next, error] = std::from_chars(at, end, parts[i]);
        if (error != std::errc() || next == at || parts[i] < 0) return 0;
        at = next;
        if (i < 3) {
            if (at == end || *at != separators[i]) return 0;
            ++at;
        }
    }
    if (at != end) return 0;
    const std::int64_t total = ((parts[0] * 60 + parts[1]) * 60 + parts[2]) * 1000 + parts[3];
    return total > INT32_MAX ? 0 : static_cast<std::int32_t>(total);
}

} // namespace LiveClass

// One action of a class timeline: its type, the moment of the stream it fires at and its payload,
// read as the record of its type.
struct LiveActionConfig {
    std::optional<std::string> action_type;
    std::optional<std::string> video_time; // "hh:mm:ss,fff"
    engine::JsonValue data;
    std::int32_t duration = 10; // seconds

    template <typename T>
    std::optional<T> MapData() const {
        return LiveClass::MapPayload<T>(data);
    }
};
ENGINE_JSON(LiveActionConfig, action_type, video_time, data, duration)

// An entry of a class's action node.
struct LiveActionEvent {
    LiveActionConfig action_config;
    std::optional<std::string> action_endpoint;
    std::optional<std::string> action_time;
    bool isActive = false;
};
ENGINE_JSON(LiveActionEvent, action_config, action_endpoint, action_time, isActive)

// The payload of every resource action: the class resource it uses.
struct LiveActionData {
    std::optional<std::string> resource_id;
};
ENGINE_JSON(LiveActionData, resource_id)

struct ActionImage : LiveActionData {
    bool is_active = false;
    bool is_interactive = false;
    std::optional<std::string> d_min_x; // the target rectangle, in percent
    std::optional<std::string> d_min_y;
    std::optional<std::string> d_max_x;
    std::optional<std::string> d_max_y;
    std::optional<std::string> duration;
    std::optional<std::string> effect;
};
ENGINE_JSON_DERIVED(ActionImage, LiveActionData, is_active, is_interactive, d_min_x, d_min_y, d_max_x, d_max_y,
                    duration, effect)

// An animated picture: milliseconds a frame, and how often the frames play (-1 without end).
struct ActionAnimate : ActionImage {
    std::int32_t frame_ms = 100;
    std::int32_t loop_count = -1;
};
ENGINE_JSON_DERIVED(ActionAnimate, ActionImage, frame_ms, loop_count)

struct ActionSound : LiveActionData {
    std::optional<std::string> volume;
};
ENGINE_JSON_DERIVED(ActionSound, LiveActionData, volume)

struct ActionVideo : LiveActionData {
    std::optional<std::string> volume = "1";
    bool is_play = false;
    bool is_fullscreen = false;
    std::optional<std::string> start_at;
};
ENGINE_JSON_DERIVED(ActionVideo, LiveActionData, volume, is_play, is_fullscreen, start_at)

// The value records of the actions without a resource.
struct ActionTeacherVoice {
    std::optional<std::string> volume;
};
ENGINE_JSON(ActionTeacherVoice, volume)

struct ActionGiveStar {
    std::int32_t amount = 0;
};
ENGINE_JSON(ActionGiveStar, amount)

struct ActionMakeChoice {
    std::vector<std::string> choices;
    std::int32_t correct_index = 0;
};
ENGINE_JSON(ActionMakeChoice, choices, correct_index)

struct ActionMicrophone {
    std::optional<std::string> word;
    std::optional<std::string> duration;
};
ENGINE_JSON(ActionMicrophone, word, duration)
