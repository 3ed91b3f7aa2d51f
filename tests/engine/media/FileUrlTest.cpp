/*
 * Checks a table of locations against the local path each must give, where nullopt means the
 * location isn't a file on this machine.
 */
#include "engine/media/FileUrl.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FileUrlTest, LocalPathFromUrl) {
    // An empty host or localhost is dropped from the path; another host or another scheme gives
    // nullopt.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"/data/Video/Loading_video_1.mp4", "/data/Video/Loading_video_1.mp4"},
        {"relative/clip.wav", "relative/clip.wav"},
        {"file:///data/My%20Clips/a%2Bb.mp3", "/data/My Clips/a+b.mp3"},
        {"FILE://localhost/tmp/x.ogg", "/tmp/x.ogg"},
        {"file:/tmp/x.wav", "/tmp/x.wav"},
        {"file:///tmp/100%", "/tmp/100%"}, // a stray percent stays as it is
        {"file://server/share/x.wav", std::nullopt},
        {"https://cdn.example/x.mp3", std::nullopt},
    };
    for (const auto& [location, path] : cases) EXPECT_EQ(LocalPathFromUrl(location), path) << location;
}

} // namespace
} // namespace engine
