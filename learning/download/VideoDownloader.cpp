/*
 * Downloads the videos of a set of lessons and reports their joint progress. RegisterVideoList
 * stores the lists and LoadVideo then has each one measured and registered with the shared
 * downloader, while TrackProgress polls the results, raises the average and finally runs the
 * callback. The set of registered keys links the two: a lesson enters it when its size has
 * arrived, and until then it counts as unfinished. LoadVideo without a stored list tracks an empty
 * set and ends on the first poll.
 */
#include "learning/download/VideoDownloader.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "learning/HomeDataCenter.h"

#include "engine/app/Screen.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"

#include <utility>

namespace {

using UnitInfoType = ActivityDataManager::UnitInfoType;

// Pause between two polls of the lessons' progress.
constexpr float kDownloadProgressSeconds = 0.2f;

UnitInfoType CurrentMode() { return PlayerDataManager::Instance()->unitInfoType; }

bool IsHomeCell() { return HomeDataCenter::Instance()->IsRedirect(); }

// The lesson download events are sent for the learning path only.
bool SendsAnalytics() { return !IsHomeCell() && CurrentMode() != UnitInfoType::ONE_CLICK; }

} // namespace

// Keeps one instance across scene changes; a later copy destroys its own object and must return
// before it is marked to persist.
void VideoDownloader::Awake() {
    if (Instance() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    engine::Object::DontDestroyOnLoad(gameObject());
}

void VideoDownloader::RegisterVideoList(VideoLinks links) {
    // While one of the given lessons is still downloading, the new lists are dropped and the
    // stored ones stay.
    if (IsAnyVideoDownloading(links)) return;
    videosLink = std::move(links);
}

bool VideoDownloader::IsAnyVideoDownloading(const VideoLinks& links) {
    auto* downloader = ActivityDataDownloader::Instance();
    bool downloading = false;
    // The loop deliberately has no early exit: the status query also removes entries whose passes
    // are over, so each key is asked and finished ones can be registered again.
    for (const auto& [key, list] : links)
        downloading |= downloader->GetDownloadStatus(UnitInfoType::LEARNING_PATH, key.level, key.unit, key.lesson,
                                                     key.activity) ==
                       ActivityDataDownloader::DownloadStatus::Downloading;
    return downloading;
}

void VideoDownloader::LoadVideo(std::function<void(bool)> callback) {
    callbackSuccess = std::move(callback);
    // Keys from an earlier run would make TrackProgress read old results before the new sizes
    // arrive.
    registered.clear();
    auto* downloader = ActivityDataDownloader::Instance();
    for (const auto& [key, list] : videosLink.value_or(VideoLinks{})) {
        if (list.empty()) continue;
        // A list whose size cannot be measured is still fetched: its saved
        // files tell its progress.
        downloader->GetFilesSizeFromLink(list, engine::BindTo(this, [this, key, list](std::int64_t size) {
                                             if (!ActivityDataDownloader::IsLive()) return;
                                             ActivityDataDownloader::Instance()->RegisterDownload(
                                                 UnitInfoType::LEARNING_PATH, key.level, key.unit, key.lesson,
                                                 key.activity, list, size);
                                             // Inserted only after registration, which discards
                                             // the kept result of an earlier download of the same
                                             // lesson.
                                             registered.insert(key);
                                         }));
    }
    engine::Screen::sleepTimeout(engine::SleepTimeout::NeverSleep);
    StartCoroutine(TrackProgress());
}

// Chooses the entry to poll. A redirect takes the learning path with the list's own level,
// one-click also keeps that level, and the other modes use the active level instead.
ActivityDataDownloader::DownloadKey VideoDownloader::EntryOf(const LessonKey& key) {
    if (IsHomeCell()) return {UnitInfoType::LEARNING_PATH, key.level, key.unit, key.lesson, key.activity};
    if (CurrentMode() == UnitInfoType::ONE_CLICK)
        return {UnitInfoType::ONE_CLICK, key.level, key.unit, key.lesson, key.activity};
    return {CurrentMode(), ActivityDataManager::Instance()->ActiveLevelIndex(), key.unit, key.lesson, key.activity};
}

engine::IEnumerator VideoDownloader::TrackProgress() {
    isDownloaded = false;
    // Works on a copy, so the lessons being averaged stay the same across the waits even if the
    // stored lists change.
    const VideoLinks links = videosLink.value_or(VideoLinks{});
    if (SendsAnalytics())
        for (const auto& [key, list] : links)
            AnalyticsManager::Instance()->StartDownloadLessonVideo(key.level, key.unit, key.lesson);
    while (true) {
        auto* downloader = ActivityDataDownloader::Instance();
        float sum = 0.0f;
        // Both flags start true and one lesson is enough to clear them. A lesson whose files were
        // given up clears complete but not finished, so the loop can end with isDownloaded false.
        bool complete = true;
        bool finished = true;
        for (const auto& [key, list] : links) {
            // A lesson with nothing left to fetch is done; one still being measured is at 0.
            if (list.empty()) {
                sum += 1.0f;
                continue;
            }
            if (!registered.contains(key)) {
                complete = finished = false;
                continue;
            }
            const auto entry = EntryOf(key);
            const auto result = downloader->GetDownloadResult(entry.mode, entry.level, entry.unit, entry.lesson,
                                                              entry.activity);
            complete &= result.value_or(false);
            finished &= result.has_value();
            // A saved lesson counts as 1 by its result, which remains available after its entry is
            // removed.
            sum += result.value_or(false) ? 1.0f
                                          : downloader->GetPercentDownload(entry.mode, entry.level, entry.unit,
                                                                           entry.lesson, entry.activity)
                                                .fraction;
        }
        // With three lessons, one empty, one half fetched and one still being measured, the sum is
        // 1 + 0.5 + 0 and the value raised is 0.5. An empty set raises 0 and avoids dividing by
        // zero.
        OnProgress.Invoke(links.empty() ? 0.0f : sum / static_cast<float>(links.size()));
        isDownloaded = complete;
        // Tested after the progress is raised, so listeners get the final value too.
        if (finished) break;
        co_await engine::WaitForSeconds(kDownloadProgressSeconds);
    }
    // The end event is sent only when all lessons were saved, whereas the start event is sent
    // regardless of the outcome.
    if (isDownloaded && SendsAnalytics())
        for (const auto& [key, list] : links)
            AnalyticsManager::Instance()->EndDownloadLessonVideo(key.level, key.unit, key.lesson);
    QuorSafetyAction::SafeInvoke(callbackSuccess, isDownloaded);
    videosLink.reset();
}
