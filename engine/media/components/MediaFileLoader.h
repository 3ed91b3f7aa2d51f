#pragma once
#include "engine/media/VideoMediaInfo.h"

#include <memory>
#include <string>

namespace engine {

class WebRequest;

// Makes a media location readable for the video players: a local path or file URL is read as
// it is; an http(s) URL is first downloaded with a web request into a file of the media cache
// folder (under the data folder). Then the file's header is read. Poll, called each frame,
// does the work and reports the frame in which the result is in.
class MediaFileLoader {
public:
    enum class State { Idle, Loading, Ready, Failed };

    MediaFileLoader() = default;
    ~MediaFileLoader();
    MediaFileLoader(const MediaFileLoader&) = delete;
    MediaFileLoader& operator=(const MediaFileLoader&) = delete;

    // Starts over with a new location (an empty one fails).
    void Begin(std::string location);
    // Drops any download and returns to Idle.
    void Cancel();
    // True in the call where the state turns Ready or Failed.
    bool Poll();

    State state() const { return state_; }
    const std::string& location() const { return location_; }
    // The header, once Ready.
    const VideoMediaInfo& info() const { return info_; }
    // Why loading failed, once Failed.
    const std::string& error() const { return error_; }

    // The folder downloads go to.
    static std::string CacheFolder();

private:
    bool Finish(const std::string& localPath);
    bool Fail(std::string error);

    State state_ = State::Idle;
    std::string location_;
    std::string cacheFile_;
    std::shared_ptr<WebRequest> download_;
    VideoMediaInfo info_;
    std::string error_;
};

} // namespace engine
