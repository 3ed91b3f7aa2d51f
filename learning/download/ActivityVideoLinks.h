#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// One lesson video to put on the device: where to fetch it, the name it is
// stored under (without ".mp4") and the folder it goes to.
struct VideoFile {
    std::string address;
    std::string name;
    std::string folder;

    bool operator==(const VideoFile&) const = default;
};

// The video naming and lookup of the learning-path store that the downloads
// use. The store wires its own operations in; the defaults below keep a
// download working without it.
struct ActivityVideoLinks {
    // The address a video is fetched from (default: the address, trimmed).
    static inline std::function<std::string(const std::string& uri)> cloudFrontLink;
    // The folder of a learning-path lesson's videos (default: data folder +
    // "Videos/L{level+1}U{unit+1}Les{lesson+1}").
    static inline std::function<std::filesystem::path(std::int32_t level, std::int32_t unit, std::int32_t lesson)>
        videoSavePath;
    // The stored name of a video (default: the last path segment, cut before its first ".").
    static inline std::function<std::string(const std::string& uri)> videoUriToName;
    // Whether a video is downloaded rather than streamed (default: it names an ".mp4").
    static inline std::function<bool(const std::string& uri)> isVideoDownloadAbleLink;
    // The videos of a lesson or activity of the current mode that are not on the device yet (default: none).
    static inline std::function<std::vector<VideoFile>(std::int32_t unit, std::int32_t lesson, std::int32_t activity)>
        avaliableVideoLinks;
    // Rebuilds the map of lesson folders on the device after a download (default: nothing).
    static inline std::function<void()> mapFilePathStructure;

    static std::string CloudFrontLink(const std::string& uri);
    static std::filesystem::path VideoSavePath(std::int32_t level, std::int32_t unit, std::int32_t lesson);
    static std::string VideoUriToName(const std::string& uri);
    static bool IsVideoDownloadAbleLink(const std::string& uri);
    static std::vector<VideoFile> AvaliableVideoLinks(std::int32_t unit, std::int32_t lesson, std::int32_t activity);
    static void MapFilePathStructure();
    // Clears every operation back to its default.
    static void Reset();
};
