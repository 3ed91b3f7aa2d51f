/*
 * Downloads the videos of an activity to disk and reports progress and outcome under a key of
 * mode, level, unit, lesson and activity. RegisterDownload stores an entry in downloadList and
 * starts DownloadVideos, which fetches the files one after another through DownloadFile and Send
 * and retries failed ones in later passes. Callers poll the percentage and the status; the status
 * query removes a finished entry, while downloadResult keeps whether every file arrived.
 * GetFilesSizeFromLink, when run beforehand, fills downloadSize, on which the progress within a
 * file is based.
 */
#include "learning/download/ActivityDataDownloader.h"

#include "backend/storage/PlayerDataManager.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/files/Files.h"
#include "engine/net/DownloadHandler.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string_view>
#include <utility>

namespace {

// Seconds between two looks at a running request.
constexpr float kPollSeconds = 0.033f;
// The largest fraction below 1: an entry shows 1 only once it is complete.
constexpr float kBelowOne = 0.99999994f;

// A "Content-Length" value as a 64-bit size; none when it is missing or not a number.
std::optional<std::int64_t> ParseLength(const std::optional<std::string>& header) {
    if (!header) return std::nullopt;
    // from_chars skips no leading spaces, and the end check below refuses trailing ones, so both
    // are trimmed first.
    std::string_view text = *header;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one non-negative number: "1024" passes, while "12kb", "-5" and a
    // value too large for 64 bits give none.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The extension is appended, not replaced, so a name with a dot in it stays whole: "a.b" becomes
// "a.b.mp4".
std::filesystem::path SavedFile(const VideoFile& file) {
    return std::filesystem::path(file.folder) / (file.name + ".mp4");
}

// Indexes count from 0 but are logged from 1: unit 0, lesson 2, activity 100 reads "U1 Le3 A101".
std::string Numbers(const ActivityDataManager::RootData& root) {
    return "U" + std::to_string(root.unitIndex + 1) + " Le" + std::to_string(root.lessonIndex + 1) + " A" +
           std::to_string(root.activityIndex + 1);
}

} // namespace

// Files are matched by uri. An empty list counts as complete.
bool ActivityDataDownloader::DownloadData::IsComplete() const {
    return std::all_of(list.begin(), list.end(),
                       [&](const VideoFile& file) { return Contains(finishList, file.uri); });
}

// Level 0 gives 100 and level 2 gives 300.
std::int32_t ActivityDataDownloader::GetActivityOfLearningPath(std::int32_t level) { return level * 100 + 100; }

std::int32_t ActivityDataDownloader::GetActivityOfLearningPath() {
    return GetActivityOfLearningPath(ActivityDataManager::Instance()->ActiveLevelIndex());
}

ActivityDataDownloader::DownloadKey ActivityDataDownloader::MakeKey(UnitInfoType mode, std::int32_t level,
                                                                    std::int32_t unit, std::int32_t lesson,
                                                                    std::int32_t activity) {
    // On the learning path the caller's activity is replaced by the level's number, so all
    // activities of one lesson share a single entry. Applying this twice gives the same key, which
    // lets the short overloads pass their original activity on.
    if (mode == UnitInfoType::LEARNING_PATH) activity = GetActivityOfLearningPath(level);
    return {mode, level, unit, lesson, activity};
}

ActivityDataDownloader::DownloadKey ActivityDataDownloader::CurrentKey(std::int32_t unit, std::int32_t lesson,
                                                                       std::int32_t activity) {
    // Mode and level are read at the time of the call. After either has changed, a download
    // started earlier is reached only through the overloads that name both.
    return MakeKey(PlayerDataManager::Instance()->unitInfoType, ActivityDataManager::Instance()->ActiveLevelIndex(),
                   unit, lesson, activity);
}

std::int64_t ActivityDataDownloader::KnownSize(const std::string& address) const {
    const auto it = downloadSize.find(address);
    // 0 stands for a size that was never measured.
    return it == downloadSize.end() ? 0 : it->second;
}

void ActivityDataDownloader::GetFilesSizeFromLink(std::vector<VideoFile> list,
                                                  std::function<void(std::int64_t)> result) {
    StartCoroutine(MeasureFiles(std::move(list), std::move(result)));
}

// Asks for the headers of one file at a time and reports the sum once, after the last file. The
// parameters are copies because the routine outlives the call that started it.
engine::IEnumerator ActivityDataDownloader::MeasureFiles(std::vector<VideoFile> list,
                                                         std::function<void(std::int64_t)> result) {
    std::int64_t total = 0;
    for (const VideoFile& file : list) {
        auto request = engine::WebRequest::Head(ActivityDataManager::Instance()->GetCloudFrontLink(file.uri));
        std::string error;
        co_await Send(request, &error, {});
        // A failed request adds nothing to the total, and the remaining files are still measured.
        if (!error.empty()) continue;
        // A missing or unreadable length counts as unknown: the file adds nothing.
        if (const auto size = ParseLength(request->GetResponseHeader("Content-Length"))) {
            // The first size measured for a uri is kept; the total uses the fresh one.
            downloadSize.try_emplace(file.uri, *size);
            total += *size;
        }
    }
    QuorSafetyAction::SafeInvoke(result, total);
}

bool ActivityDataDownloader::RegisterDownload(UnitInfoType mode, std::int32_t level, std::int32_t unit,
                                              std::int32_t lesson, std::int32_t activity, std::vector<VideoFile> list,
                                              std::int64_t size) {
    const DownloadKey key = MakeKey(mode, level, unit, lesson, activity);
    // An entry blocks a new registration while it runs, and also after it has finished until a
    // status query removes it.
    if (downloadList.contains(key)) return false;
    DownloadData data;
    data.list = std::move(list);
    data.totalSize = size;
    data.root = {unit, lesson, key.activity, 0};
    downloadList.emplace(key, std::move(data));
    // The outcome of an earlier run is dropped, so GetDownloadResult gives none until this run is
    // over.
    downloadResult.erase(key);
    // The entry has to be in the list by now: DownloadVideos looks it up with at(), which throws
    // for a missing key.
    StartCoroutine(DownloadVideos(key));
    OnRegisterDownloader.Invoke(mode, unit, lesson, key.activity);
    return false;
}

bool ActivityDataDownloader::RegisterDownload(std::int32_t unit, std::int32_t lesson, std::int32_t activity,
                                              std::vector<VideoFile> list, std::int64_t size) {
    const DownloadKey key = CurrentKey(unit, lesson, activity);
    return RegisterDownload(key.mode, key.level, unit, lesson, activity, std::move(list), size);
}

ActivityDataDownloader::DownloadStatus ActivityDataDownloader::GetDownloadStatus(UnitInfoType mode,
                                                                                 std::int32_t level,
                                                                                 std::int32_t unit,
                                                                                 std::int32_t lesson,
                                                                                 std::int32_t activity) {
    const auto it = downloadList.find(MakeKey(mode, level, unit, lesson, activity));
    if (it == downloadList.end()) return DownloadStatus::None;
    if (!it->second.isFinished) return DownloadStatus::Downloading;
    // A finished entry is reported once: the next query returns None. Downloaded means only that
    // the passes are over; whether every file was saved is told by GetDownloadResult.
    downloadList.erase(it);
    return DownloadStatus::Downloaded;
}

ActivityDataDownloader::DownloadStatus ActivityDataDownloader::GetDownloadStatus(std::int32_t unit,
                                                                                 std::int32_t lesson,
                                                                                 std::int32_t activity) {
    const DownloadKey key = CurrentKey(unit, lesson, activity);
    return GetDownloadStatus(key.mode, key.level, unit, lesson, activity);
}

ActivityDataDownloader::DownloadPercent ActivityDataDownloader::GetPercentDownload(UnitInfoType mode,
                                                                                   std::int32_t level,
                                                                                   std::int32_t unit,
                                                                                   std::int32_t lesson,
                                                                                   std::int32_t activity) {
    const auto it = downloadList.find(MakeKey(mode, level, unit, lesson, activity));
    if (it == downloadList.end()) {
        engine::Debug::LogWarning("Please registering Level:" + std::to_string(level + 1) + " Unit" +
                                  std::to_string(unit + 1) + " Lesson" + std::to_string(lesson + 1) + " Activity" +
                                  std::to_string(activity + 1) + " before.");
        return {};
    }
    const DownloadData& data = it->second;
    const auto files = static_cast<std::int32_t>(data.list.size());
    // Also catches an empty list, which would otherwise divide by zero files below.
    if (data.IsComplete()) return {1.0f, data.count, files};
    // Without a measured size the saved files tell the progress.
    const double fraction = data.totalSize > 0
                                ? static_cast<double>(data.loadedSize + data.sizeFromPercent) /
                                      static_cast<double>(data.totalSize)
                                : static_cast<double>(data.finishList.size()) / static_cast<double>(files);
    // With 1000 bytes in total, 400 saved and 100 estimated for the running file, the result is
    // 0.5. The cap matters when the saved bytes reach or exceed the measured total before all
    // files are in, as when some sizes were unknown.
    return {std::min(static_cast<float>(fraction), kBelowOne), data.count, files};
}

ActivityDataDownloader::DownloadPercent ActivityDataDownloader::GetPercentDownload(std::int32_t unit,
                                                                                   std::int32_t lesson,
                                                                                   std::int32_t activity) {
    const DownloadKey key = CurrentKey(unit, lesson, activity);
    return GetPercentDownload(key.mode, key.level, unit, lesson, activity);
}

std::optional<bool> ActivityDataDownloader::GetDownloadResult(UnitInfoType mode, std::int32_t level,
                                                              std::int32_t unit, std::int32_t lesson,
                                                              std::int32_t activity) const {
    const auto it = downloadResult.find(MakeKey(mode, level, unit, lesson, activity));
    // None means the download was not registered or is still running; false means that it ended
    // with files missing.
    if (it == downloadResult.end()) return std::nullopt;
    return it->second;
}

engine::IEnumerator ActivityDataDownloader::DownloadVideos(DownloadKey key) {
    // The entry stays in place until its passes are over: only a status query
    // after that removes it.
    DownloadData& data = downloadList.at(key);
    // Each pass tries only the files not saved yet. The loop ends when a pass has no failure or
    // the pass limit is reached.
    for (int pass = 1;; ++pass) {
        // Count and size are rebuilt from the files already saved, because the previous pass also
        // counted its failures.
        data.count = 0;
        data.loadedSize = 0;
        data.isError = false;
        std::vector<VideoFile> pending;
        for (const VideoFile& file : data.list) {
            if (Contains(data.finishList, file.uri)) {
                ++data.count;
                // Read from disk; a file whose size cannot be read adds 0 but stays in the
                // finished list.
                data.loadedSize += engine::Files::FileSize(SavedFile(file)).value_or(0);
            } else {
                pending.push_back(file);
            }
        }
        for (const VideoFile& file : pending) {
            data.sizeFromPercent = 0;
            // Waits for each file before starting the next, so the single sizeFromPercent belongs
            // to one running file.
            co_await DownloadFile(key, file);
        }
        engine::Debug::Log("Finished download videos --------------------" + Numbers(data.root));
        if (!data.isError) break;
        if (pass >= MAX_DOWNLOAD_PASS) {
            engine::Debug::LogWarning("Download videos given up after " + std::to_string(pass) +
                                      " passes --------------------" + Numbers(data.root));
            break;
        }
        engine::Debug::Log("Redownload videos --------------------" + Numbers(data.root));
        // The pause grows with the pass number: once the base wait after pass 1, twice after pass
        // 2. It runs in real time, so a time scale of 0 does not hold it.
        co_await engine::WaitForSecondsRealtime(REDOWNLOAD_WAIT_IN_SECOND * static_cast<float>(pass));
    }
    // From here on a status query may remove the entry. The outcome is stored right after, with no
    // wait between, so a query cannot come between the two and leave `data` dangling.
    data.isFinished = true;
    downloadResult.insert_or_assign(key, data.IsComplete());
}

// Key and file are copies held by the routine, so they last through its waits.
engine::IEnumerator ActivityDataDownloader::DownloadFile(DownloadKey key, VideoFile file) {
    DownloadData& data = downloadList.at(key);
    const std::filesystem::path target = SavedFile(file);
    // The body goes to a name of its own and becomes the video only once it
    // is whole, so a partial file never counts as downloaded.
    const std::filesystem::path partial = target.string() + ".download";
    auto request = engine::WebRequest::Create(ActivityDataManager::Instance()->GetCloudFrontLink(file.uri), "GET");
    request->downloadHandler(std::make_shared<engine::DownloadHandlerFile>(partial));
    // Stays 0 for an unmeasured file, which then shows no progress of its own until it is saved.
    const std::int64_t expected = KnownSize(file.uri);
    std::string error;
    // The lambda refers to locals of this routine, which stay alive because it waits here for Send
    // to end. At a progress of 0.25 and 4000 expected bytes the estimate is 1000.
    co_await Send(request, &error, [&] {
        data.sizeFromPercent = static_cast<std::int64_t>(static_cast<double>(request->downloadProgress()) *
                                                         static_cast<double>(expected));
    });

    bool saved = false;
    // Measured before the rename, after which the partial name no longer exists.
    const std::int64_t received = engine::Files::FileSize(partial).value_or(0);
    if (!error.empty()) {
        engine::Debug::Log("Download Video Error: " + error);
    } else if (const auto announced = ParseLength(request->GetResponseHeader("Content-Length"));
               announced && *announced != received) {
        engine::Debug::LogError("****** Error ****** Download Fail :File size " + std::to_string(received) +
                                " differs from Content-Length " + std::to_string(*announced));
    } else {
        // The error_code form reports a failed rename without throwing, so the cleanup and the
        // bookkeeping below still run.
        std::error_code renameError;
        std::filesystem::rename(partial, target, renameError);
        saved = !renameError;
        if (!saved) engine::Debug::LogError("Download Video Error: cannot save " + target.string());
    }
    request->Dispose();
    // Removes what a failed transfer, a size mismatch or a failed rename left behind; after a
    // successful rename nothing is there under this name.
    engine::Files::DeleteFile(partial);

    if (saved) {
        data.loadedSize += received;
        // This entry makes later passes skip the file and counts towards IsComplete.
        data.finishList.push_back(file.uri);
    } else {
        // Makes DownloadVideos run another pass, if the limit allows one.
        data.isError = true;
    }
    // The estimate ends with the file: a saved one is already in loadedSize and would count twice.
    data.sizeFromPercent = 0;
    // Counts files handled in this pass, failed ones included, so the count can reach the number
    // of files before all are saved.
    ++data.count;
}

// Runs one request to its end. `error` must outlive the wait and be empty at the start: it is
// written only on failure, and callers take an empty text as success.
engine::IEnumerator ActivityDataDownloader::Send(std::shared_ptr<engine::WebRequest> request, std::string* error,
                                                 std::function<void()> onWait) {
    request->timeout(TIMEOUT_IN_SECOND);
    request->SendWebRequest();
    // A second limit beside the request's own timeout, so the loop ends even if the request never
    // reports being done.
    const double deadline = engine::Time::realtimeSinceStartupAsDouble() + TIMEOUT_IN_SECOND;
    while (!request->isDone()) {
        if (engine::internal::DeadlineReached(engine::Time::realtimeSinceStartupAsDouble(), deadline)) {
            request->Abort();
            *error = "Request timeout";
            co_return;
        }
        // Called on each look at the unfinished request, before the wait; the size queries pass
        // none.
        if (onWait) onWait();
        co_await engine::WaitForSecondsRealtime(kPollSeconds);
    }
    // A failure without a text of its own gets a fixed one, because an empty error would read as
    // success.
    if (request->result() != engine::WebRequest::Result::Success)
        *error = request->error().empty() ? std::string("Request failed") : request->error();
}
