/*
 * Ties one list entry to the download of its activity, identified by unit, lesson and activity.
 * Setup stores those indices and may make a hidden badge; Start, OnEnable or the downloader's
 * registration event then shows it and starts a polling coroutine. The coroutine copies the
 * downloader's fraction to the badge until the download completes or stops, and removes the badge
 * in both cases. Setup has to come first, because without a badge StartTracking does nothing.
 */
#include "learning/download/VideoProgressTracker.h"

#include "foundation/utility/QuorSafetyAction.h"
#include "learning/download/ActivityDataDownloader.h"

#include "engine/core/Debug.h"
#include "engine/text/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace {

constexpr float kTrackSeconds = 0.2f;
constexpr float kDimmedAlpha = 0.6f;

} // namespace

void VideoProgressTracker::Setup(std::int32_t unit, std::int32_t lesson, std::int32_t activity, float offsetX,
                                 float offsetY, bool hide, float size) {
    // The indices are stored even when no badge is made, since the status check, the dimming and
    // the event filter all read them.
    unitIndex = unit;
    lessonIndex = lesson;
    activityIndex = activity;
    // An existing badge is kept as it is, so a caller that moves the entry to another activity
    // must clear progressObj first.
    if (hide || progressObj || ActivityDataManager::Instance()->GetAvaliableVideoLinks(unit, lesson, activity).empty()) return;
    engine::GameObject* badge = engine::Object::Instantiate(VideoProgress::Template(), videoProgressParent.get());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(badge->transform()))
        rect->anchoredPosition(rect->anchoredPosition() + engine::Vector2{offsetX, offsetY});
    badge->transform()->localScale({size, size, size});
    badge->SetActive(false);
    progressObj = badge->GetComponent<VideoProgress>();
}

void VideoProgressTracker::UpdateIconStatus() {
    if (!image) return;
    engine::Color color = image->color();
    color.a = ActivityDataManager::Instance()->GetAvaliableVideoLinks(unitIndex, lessonIndex, activityIndex).empty() ? 1.0f
                                                                                                     : kDimmedAlpha;
    image->color(color);
}

bool VideoProgressTracker::IsDownloading() const {
    return ActivityDataDownloader::Instance()->GetDownloadStatus(unitIndex, lessonIndex, activityIndex) ==
           ActivityDataDownloader::DownloadStatus::Downloading;
}

void VideoProgressTracker::Start() {
    // Until this is set OnEnable does nothing, which leaves the first check to Start.
    started = true;
    if (IsDownloading()) StartTracking();
    ActivityDataDownloader::Instance()->OnRegisterDownloader.Add(
        this, [this](ActivityDataDownloader::UnitInfoType type, std::int32_t unit, std::int32_t lesson,
                     std::int32_t activity) {
            // The event reports registrations for any activity, so each tracker picks out its own
            // by all three indices.
            if (unit != unitIndex || lesson != lessonIndex || activity != activityIndex) return;
            engine::Debug::Log("=====================OnRegisterDownloader:type:" +
                               engine::EnumName(type) + "U" + std::to_string(unit) +
                               "Les" + std::to_string(lesson) + "A" + std::to_string(activity));
            StartTracking();
        });
}

void VideoProgressTracker::OnEnable() {
    if (started && IsDownloading()) StartTracking();
}

void VideoProgressTracker::OnDisable() {
    // Deactivation stops the routine itself; the handle is only forgotten here.
    tracking = {};
}

void VideoProgressTracker::StartTracking() {
    if (!progressObj) return;
    progressObj->gameObject()->SetActive(true);
    // Only one routine may poll at a time; a registration that arrives during tracking replaces
    // the running one.
    if (tracking && !tracking.isDone()) StopCoroutine(tracking);
    tracking = StartCoroutine(Tracking());
}

engine::IEnumerator VideoProgressTracker::Tracking() {
    // The badge is tested again after each wait because other code, such as
    // ActivityItem::ShowDownloadBadge, can destroy it in between.
    while (progressObj) {
        auto* downloader = ActivityDataDownloader::Instance();
        const float fraction = downloader->GetPercentDownload(unitIndex, lessonIndex, activityIndex).fraction;
        progressObj->UpdateProgress(fraction);
        // Completion is tested before the download status, so a finished download takes this
        // branch even if it no longer counts as downloading.
        if (fraction == 1.0f) {
            if (image) image->color(engine::Color::white());
            ActivityDataManager::Instance()->MapFilePathStructure();
            // The badge goes before the callback runs, so a callback that calls Setup again finds
            // progressObj empty and can get a new badge.
            RemoveBadge();
            QuorSafetyAction::SafeInvoke(OnDownloadFinish);
            co_return;
        }
        // Files that were given up end the download short of 1: the badge goes.
        if (!IsDownloading()) {
            // OnDownloadFinish is not raised here and the picture keeps its dimming, as the videos
            // are not all present.
            RemoveBadge();
            co_return;
        }
        co_await engine::WaitForSeconds(kTrackSeconds);
    }
}

void VideoProgressTracker::RemoveBadge() {
    if (progressObj) engine::Object::Destroy(progressObj->gameObject());
    progressObj = {};
}
