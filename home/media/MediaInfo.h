#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>
#include <vector>

// One video of the media library as the server lists it.
struct MediaInfo {
    std::string _id;
    std::string title;
    std::string description;
    std::string video_uri;
    std::string img_uri;
    std::string lyrics;
    std::int32_t view_count = 0;
    std::int32_t media_index = 0;
};
ENGINE_JSON(MediaInfo, _id, title, description, video_uri, img_uri, lyrics, view_count, media_index)

// A category's answer: its videos.
struct MediaCategoryVideos {
    std::vector<MediaInfo> videos;
};
ENGINE_JSON(MediaCategoryVideos, videos)
