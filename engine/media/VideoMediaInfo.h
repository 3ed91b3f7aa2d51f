#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a video file's header tells about its first video stream.
struct VideoMediaInfo {
    double duration = 0.0;  // seconds of the video stream (the container's when the stream has none)
    double frameRate = 0.0; // frames per second
    int64_t frameCount = 0; // from the header, else duration x frame rate rounded
    int32_t width = 0;
    int32_t height = 0;
    bool hasAudio = false;

    // Reads the header of a local file, by path or file URL. Empty when the file cannot be
    // opened, is no media file or has no video stream; `error` then says why.
    static std::optional<VideoMediaInfo> Read(std::string_view pathOrFileUrl, std::string* error = nullptr);
};

} // namespace engine
