#pragma once
#include "seams/liveclass/LiveJson.h"

#include "engine/json/JsonMapping.h"
#include "engine/json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace LiveClass {

// One resource of a class: its id (which actions name), its type ("image", "sound" or "video")
// and its payload, read as the record of its type.
struct LiveResourceData {
    std::optional<std::string> _id;
    std::optional<std::string> type;
    engine::JsonValue data;

    template <typename T>
    std::optional<T> MapData() const {
        return MapPayload<T>(data);
    }
};
ENGINE_JSON(LiveResourceData, _id, type, data)

struct LiveResource {
    std::optional<std::string> uri; // the download address
};
ENGINE_JSON(LiveResource, uri)

// A picture, placed in a rectangle given in percent of the video area (the whole area unless given).
struct LiveImageData : LiveResource {
    std::optional<std::string> min_x = "0";
    std::optional<std::string> min_y = "0";
    std::optional<std::string> max_x = "100";
    std::optional<std::string> max_y = "100";
};
ENGINE_JSON_DERIVED(LiveImageData, LiveResource, min_x, min_y, max_x, max_y)

struct LiveSoundData : LiveResource {
    std::optional<std::string> volume; // a decimal number
};
ENGINE_JSON_DERIVED(LiveSoundData, LiveResource, volume)

struct LiveVideo : LiveResource {};
ENGINE_JSON_DERIVED(LiveVideo, LiveResource)

// A sprite sheet of columns x rows cells (one frame unless given).
struct LiveAnimation : LiveImageData {
    std::int32_t columns = 1;
    std::int32_t rows = 1;
};
ENGINE_JSON_DERIVED(LiveAnimation, LiveImageData, columns, rows)

} // namespace LiveClass
