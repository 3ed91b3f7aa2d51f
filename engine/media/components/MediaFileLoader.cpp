/*
 * Turns a location into a local file and its parsed header through a small state machine driven by
 * Poll. Begin only records the location; the first Poll either reads a local file at once or
 * starts a download, and later polls wait for that download. Finish and Fail end the loading, so
 * Poll returns true once at most per Begin.
 */
#include "engine/media/components/MediaFileLoader.h"

#include "engine/app/Application.h"
#include "engine/media/AnimatorRuntime.h"
#include "engine/media/FileUrl.h"
#include "engine/net/WebRequest.h"

#include <cstdio>
#include <filesystem>

namespace engine {
namespace {

bool IsHttp(std::string_view location) {
    return location.starts_with("http://") || location.starts_with("https://");
}

// One cache file per URL: a hash of the URL, keeping the extension of its path.
std::string CacheFileFor(const std::string& url) {
    // Cutting the query and fragment leaves a usable extension: clip.mp4?x=1 yields .mp4. The hash
    // still covers the whole URL.
    std::string path = url.substr(0, url.find_first_of("?#"));
    char name[16];
    std::snprintf(name, sizeof name, "%08x", static_cast<unsigned>(AnimatorRuntime::StringToHash(url)));
    return (std::filesystem::path(MediaFileLoader::CacheFolder()) /
            (name + std::filesystem::path(path).extension().string()))
        .string();
}

} // namespace

MediaFileLoader::~MediaFileLoader() { Cancel(); }

std::string MediaFileLoader::CacheFolder() {
    return (std::filesystem::path(Application::persistentDataPath()) / "MediaCache").string();
}

void MediaFileLoader::Begin(std::string location) {
    // An earlier download must go first, or Poll would take its result for the new location.
    Cancel();
    location_ = std::move(location);
    error_.clear();
    info_ = {};
    state_ = State::Loading;
}

void MediaFileLoader::Cancel() {
    if (download_) download_->Dispose();
    download_.reset();
    state_ = State::Idle;
}

bool MediaFileLoader::Poll() {
    if (state_ != State::Loading) return false;
    if (download_) {
        if (!download_->isDone()) return false;
        // Moving the request out leaves download_ empty, so the finished request is released when
        // Poll returns.
        auto request = std::move(download_);
        if (request->result() != WebRequest::Result::Success)
            return Fail("Cannot download " + location_ + ": " + request->error());
        return Finish(cacheFile_);
    }
    if (IsHttp(location_)) {
        cacheFile_ = CacheFileFor(location_);
        download_ = WebRequest::Create(location_, "GET");
        download_->downloadHandler(std::make_shared<DownloadHandlerFile>(cacheFile_));
        download_->SendWebRequest();
        return false;
    }
    auto path = LocalPathFromUrl(location_);
    if (location_.empty() || !path) return Fail("Cannot open media location '" + location_ + "'");
    return Finish(*path);
}

bool MediaFileLoader::Finish(const std::string& localPath) {
    std::string error;
    auto info = VideoMediaInfo::Read(localPath, &error);
    if (!info) return Fail("Cannot read " + location_ + ": " + error);
    info_ = *info;
    state_ = State::Ready;
    return true;
}

bool MediaFileLoader::Fail(std::string error) {
    error_ = std::move(error);
    state_ = State::Failed;
    // Failure also returns true, so callers of Poll must look at state() to tell the outcomes
    // apart.
    return true;
}

} // namespace engine
