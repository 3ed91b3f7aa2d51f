#pragma once
#include "foundation/core/Singleton.h"
#include "learning/download/ActivityDataDownloader.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

// Downloads a set of lesson video lists (one per lesson) through the activity
// downloader and reports one overall progress figure. A list registered in
// the home scene is still there in the game scene: the shared instance is
// kept across scene changes, and a second instance removes its own object.
class VideoDownloader : public Singleton<VideoDownloader> {
public:
    // (level, unit, lesson, activity); the home cells use -1 as activity.
    struct LessonKey {
        std::int32_t level = 0;
        std::int32_t unit = 0;
        std::int32_t lesson = 0;
        std::int32_t activity = 0;

        auto operator<=>(const LessonKey&) const = default;
    };
    using VideoLinks = std::map<LessonKey, std::vector<VideoFile>>;

    std::optional<VideoLinks> videosLink;
    // The overall progress, 0 to 1, every 0.2 seconds while downloading.
    engine::Event<float> OnProgress;
    std::function<void(bool)> callbackSuccess;

    // Lists are registered and hold at least one lesson.
    bool IsReady() const { return videosLink && !videosLink->empty(); }
    // Every lesson's videos are saved.
    bool IsDownloaded() const { return isDownloaded; }
    void IsDownloaded(bool value) { isDownloaded = value; }

    // Takes the lists, unless one of their lessons is downloading already.
    void RegisterVideoList(VideoLinks links);
    // Whether a learning-path entry of the lists is downloading; finished entries are removed on the way.
    static bool IsAnyVideoDownloading(const VideoLinks& links);
    // Starts the downloads; callbackSuccess(true) once every lesson's videos
    // are saved, false once a lesson's files were given up.
    void LoadVideo(std::function<void(bool)> callbackSuccess);

protected:
    void Awake() override;

private:
    engine::IEnumerator TrackProgress();
    // The entry a lesson's progress is read from, by the play mode.
    static ActivityDataDownloader::DownloadKey EntryOf(const LessonKey& key);

    bool isDownloaded = false;
    std::set<LessonKey> registered;
};
