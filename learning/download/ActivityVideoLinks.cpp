/*
 * Answers the questions the video downloads ask about addresses, folders and names, each through
 * an operation wired in at run time or, while none is set, through a built-in default. The
 * operations are static, so setting or resetting one changes the answer for all callers.
 */
#include "learning/download/ActivityVideoLinks.h"

#include "engine/app/Application.h"

#include <string_view>

std::string ActivityVideoLinks::CloudFrontLink(const std::string& uri) {
    if (cloudFrontLink) return cloudFrontLink(uri);
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = uri.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    // A blank address has already returned empty, so a last character exists here. For " a.mp4 "
    // first is 1 and last is 5, which keeps 5 characters.
    return uri.substr(first, uri.find_last_not_of(blanks) - first + 1);
}

std::filesystem::path ActivityVideoLinks::VideoSavePath(std::int32_t level, std::int32_t unit, std::int32_t lesson) {
    if (videoSavePath) return videoSavePath(level, unit, lesson);
    // The indices count from 0 and the folder names from 1: level 0, unit 2, lesson 4 gives
    // "L1U3Les5".
    return std::filesystem::path(engine::Application::persistentDataPath()) / "Videos" /
           ("L" + std::to_string(level + 1) + "U" + std::to_string(unit + 1) + "Les" + std::to_string(lesson + 1));
}

std::string ActivityVideoLinks::VideoUriToName(const std::string& uri) {
    if (videoUriToName) return videoUriToName(uri);
    // Without a slash, npos + 1 wraps to 0 and the whole text is kept. "a/clip.v2.mp4" ends as
    // "clip".
    std::string name = uri.substr(uri.find_last_of('/') + 1);
    return name.substr(0, name.find('.'));
}

bool ActivityVideoLinks::IsVideoDownloadAbleLink(const std::string& uri) {
    if (isVideoDownloadAbleLink) return isVideoDownloadAbleLink(uri);
    return uri.find(".mp4") != std::string::npos;
}

std::vector<VideoFile> ActivityVideoLinks::AvaliableVideoLinks(std::int32_t unit, std::int32_t lesson,
                                                               std::int32_t activity) {
    return avaliableVideoLinks ? avaliableVideoLinks(unit, lesson, activity) : std::vector<VideoFile>{};
}

void ActivityVideoLinks::MapFilePathStructure() {
    if (mapFilePathStructure) mapFilePathStructure();
}

void ActivityVideoLinks::Reset() {
    cloudFrontLink = nullptr;
    videoSavePath = nullptr;
    videoUriToName = nullptr;
    isVideoDownloadAbleLink = nullptr;
    avaliableVideoLinks = nullptr;
    mapFilePathStructure = nullptr;
}
