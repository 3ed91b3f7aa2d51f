#pragma once
#include "foundation/core/Singleton.h"
#include "learning/ActivityDataManager.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/json/OrderedMap.h"
#include "engine/net/WebRequest.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One lesson video to put on the device: where to fetch it, the name it is
// stored under (without ".mp4") and the folder it goes to.
using VideoFile = ActivityDataManager::VideoLink;

// Puts the videos of lessons and activities on the device before they play:
// one entry per lesson (learning path) or activity (other modes), its files
// fetched one after the other into their folders, with a progress figure in
// bytes and a bounded repeat of the files that failed. Lives with the scene
// in which it was first used; its downloads end with that scene.
class ActivityDataDownloader : public Singleton<ActivityDataDownloader> {
public:
    using UnitInfoType = ActivityDataManager::UnitInfoType;
    using RootData = ActivityDataManager::RootData;

    // Seconds one size request or one file request may take.
    static constexpr int TIMEOUT_IN_SECOND = 60;
    // Passes over an entry before its failed files are given up.
    static constexpr int MAX_DOWNLOAD_PASS = 5;
    // Pause before a repeat pass, times the number of passes made so far.
    static constexpr float REDOWNLOAD_WAIT_IN_SECOND = 2.0f;

    enum class DownloadStatus { None = 0, Downloading = 1, Downloaded = 2 };

    // Which entry: play mode, level, unit, lesson and activity key.
    struct DownloadKey {
        UnitInfoType mode = UnitInfoType::LEARNING_PATH;
        std::int32_t level = 0;
        std::int32_t unit = 0;
        std::int32_t lesson = 0;
        std::int32_t activity = 0;

        auto operator<=>(const DownloadKey&) const = default;
    };

    struct DownloadData {
        std::vector<VideoFile> list;
        std::int32_t count = 0;           // files dealt with in the current pass
        std::int64_t loadedSize = 0;      // bytes of the files saved so far
        std::int64_t sizeFromPercent = 0; // bytes of the file being fetched, from its progress
        std::int64_t totalSize = 0;       // given at registration
        std::vector<std::string> finishList;  // addresses saved
        RootData root;                    // unit, lesson and activity key
        bool isError = false;             // a file of the current pass failed
        bool isFinished = false;          // the passes are over

        // Every file of the list is saved.
        bool IsComplete() const;
    };

    // (fraction 0..1, files dealt with, files in the entry).
    struct DownloadPercent {
        float fraction = 0.0f;
        std::int32_t count = 0;
        std::int32_t total = 0;
    };

    // Raised with (mode, unit, lesson, activity key) when a new entry starts.
    engine::Event<UnitInfoType, std::int32_t, std::int32_t, std::int32_t> OnRegisterDownloader;
    // Size of each address from its size request; the first answer is kept.
    engine::OrderedMap<std::string, std::int64_t> downloadSize;
    // Looked up by key only; std::map keeps an entry in place while others come and go.
    std::map<DownloadKey, DownloadData> downloadList;

    // The key of a learning-path lesson's entry, shared by all its activities.
    static std::int32_t GetActivityOfLearningPath(std::int32_t level);
    static std::int32_t GetActivityOfLearningPath();

    // Measures the files with size requests and passes their total to result.
    void GetFilesSizeFromLink(std::vector<VideoFile> list, std::function<void(std::int64_t)> result);
    // Registers an entry and starts it; a key registered already is left as
    // it is. Always false. The short form takes the current mode and level.
    bool RegisterDownload(UnitInfoType mode, std::int32_t level, std::int32_t unit, std::int32_t lesson,
                          std::int32_t activity, std::vector<VideoFile> list, std::int64_t size);
    bool RegisterDownload(std::int32_t unit, std::int32_t lesson, std::int32_t activity, std::vector<VideoFile> list,
                          std::int64_t size);
    // Downloaded is answered once, when the passes are over: the entry is then removed.
    DownloadStatus GetDownloadStatus(UnitInfoType mode, std::int32_t level, std::int32_t unit, std::int32_t lesson,
                                     std::int32_t activity);
    DownloadStatus GetDownloadStatus(std::int32_t unit, std::int32_t lesson, std::int32_t activity);
    // The fraction is exactly 1 only once every file of the entry is saved.
    DownloadPercent GetPercentDownload(UnitInfoType mode, std::int32_t level, std::int32_t unit, std::int32_t lesson,
                                       std::int32_t activity);
    DownloadPercent GetPercentDownload(std::int32_t unit, std::int32_t lesson, std::int32_t activity);
    // How an entry's passes ended: true when every file was saved, false when
    // files were given up; none while it runs or when it was never registered.
    // Kept after the status query removed the entry, until it is registered again.
    std::optional<bool> GetDownloadResult(UnitInfoType mode, std::int32_t level, std::int32_t unit,
                                          std::int32_t lesson, std::int32_t activity) const;

private:
    static DownloadKey MakeKey(UnitInfoType mode, std::int32_t level, std::int32_t unit, std::int32_t lesson,
                               std::int32_t activity);
    static DownloadKey CurrentKey(std::int32_t unit, std::int32_t lesson, std::int32_t activity);
    std::int64_t KnownSize(const std::string& address) const;

    engine::IEnumerator MeasureFiles(std::vector<VideoFile> list, std::function<void(std::int64_t)> result);
    engine::IEnumerator DownloadVideos(DownloadKey key);
    engine::IEnumerator DownloadFile(DownloadKey key, VideoFile file);
    // Sends the request and waits for it, aborting it once the time-out has
    // passed on the engine's real-time clock; onWait runs at every poll.
    // Answers the error text, empty on success.
    static engine::IEnumerator Send(std::shared_ptr<engine::WebRequest> request, std::string* error,
                                    std::function<void()> onWait);

    std::map<DownloadKey, bool> downloadResult;
};
