/*
 * Fetches the one-click videos through the shared downloader while a waiting screen plays looping
 * clips over the scene. OneClick has the files measured, then registers the entry, shows the
 * screen and starts a coroutine that polls the entry for progress and its result. The end of the
 * passes and the back button compete for one stored completion, and whichever comes first takes
 * it. Show and Hide work as a pair around the sleep setting, the music volume, the progress
 * listener and the flag that keeps the clips looping.
 */
#include "learning/download/UIWaitLoadVideo.h"

#include "backend/scenes/LoadingPanel.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/app/Screen.h"
#include "engine/core/OwnerBound.h"
#include "engine/files/Files.h"
#include "engine/files/Resources.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <utility>

namespace {

using UnitInfoType = ActivityDataManager::UnitInfoType;

// Pause between two looks at the download's progress.
constexpr float kProgressSeconds = 0.2f;

} // namespace

// One index serves as unit, lesson and activity, so a level has a single one-click entry and each
// new activity reuses its key.
ActivityDataDownloader::DownloadKey UIWaitLoadVideo::OneClickKey() {
    const std::int32_t index = ActivityDataManager::kOneClickIndex;
    return {UnitInfoType::ONE_CLICK, ActivityDataManager::Instance()->ActiveLevelIndex(), index, index, index};
}

void UIWaitLoadVideo::OneClick(std::vector<std::string> videoUriList, std::function<void()> callback) {
    const auto key = OneClickKey();
    // The status query does more than guard the folder: it removes an entry whose passes are over,
    // and without that RegisterDownload would leave the old entry under this key as it is.
    auto* downloader = ActivityDataDownloader::Instance();
    // The folder is cleared only when no download is writing into it.
    if (downloader->GetDownloadStatus(key.mode, key.level, key.unit, key.lesson, key.activity) ==
        ActivityDataDownloader::DownloadStatus::Downloading)
        return;
    const std::filesystem::path folder = ActivityDataManager::GetVideoSavePath(key.level, key.unit, key.lesson);
    if (engine::Files::FolderExists(folder)) engine::Files::DeleteFolder(folder);

    std::vector<VideoFile> list;
    for (const std::string& address : videoUriList) {
        const VideoFile file{address, ActivityDataManager::VideoUriToName(address), folder.string()};
        if (engine::Files::FileExists(folder / (file.name + ".mp4"))) continue;
        // The same address listed twice gives equal files, and only the first is kept, so it is
        // neither measured nor fetched twice.
        if (std::find(list.begin(), list.end(), file) == list.end()) list.push_back(file);
    }

    if (auto* sound = SoundManager::Instance()) sound->PlaySound("ClickGo");
    if (auto* loading = LoadingPanel::Instance()) loading->Show(false, LoadingPanel::Mode::Normal);
    downloader->GetFilesSizeFromLink(
        list, engine::BindTo(this, [this, key, list, callback = std::move(callback)](std::int64_t size) {
            if (!ActivityDataDownloader::IsLive()) return;
            if (auto* loading = LoadingPanel::Instance()) loading->Hide();
            // Registration comes before WaitDownload starts, because the result of the previous
            // one-click download is kept until its key is registered again and would otherwise end
            // the wait at once.
            ActivityDataDownloader::Instance()->RegisterDownload(key.mode, key.level, key.unit, key.lesson,
                                                                 key.activity, list, size);
            Show();
            // Kept by this screen and run by it alone (its download wait or its back button).
            callbackSuccess = [this, callback](bool success) {
                Hide();
                if (success) QuorSafetyAction::SafeInvoke(callback);
            };
            StartCoroutine(WaitDownload(key));
        }));
}

// Polls until the entry has a result. The progress is raised before the completion runs, so the
// listener still receives the last value before Hide removes it.
engine::IEnumerator UIWaitLoadVideo::WaitDownload(ActivityDataDownloader::DownloadKey key) {
    while (true) {
        auto* downloader = ActivityDataDownloader::Instance();
        const auto result = downloader->GetDownloadResult(key.mode, key.level, key.unit, key.lesson, key.activity);
        // A successful result counts as 1 without asking for the percentage, since the result
        // outlives the entry and the percentage may have nothing left to read.
        OnProgress.Invoke(result.value_or(false)
                              ? 1.0f
                              : downloader->GetPercentDownload(key.mode, key.level, key.unit, key.lesson,
                                                               key.activity)
                                    .fraction);
        if (result) {
            // The completion is moved out before it runs, so it can run only once; if Back took it
            // earlier, the member is empty here.
            auto completion = std::exchange(callbackSuccess, nullptr);
            QuorSafetyAction::SafeInvoke(completion, *result);
            co_return;
        }
        co_await engine::WaitForSecondsRealtime(kProgressSeconds);
    }
}

void UIWaitLoadVideo::Show() {
    engine::Screen::sleepTimeout(engine::SleepTimeout::NeverSleep);
    // Must be set before Opening starts, as LoopVideo plays clips only while it is true.
    checkShowLoading = true;
    // Remembered here so that Hide can put the same volume back.
    if (auto* sound = SoundManager::Instance()) musicVolume = sound->GameMusicVolum();
    gameObject()->SetActive(true);
    // A second Show without a Hide keeps the existing listener; 0 means none is attached.
    if (progressListener == 0)
        progressListener = OnProgress.Add([](float value) {
            if (auto* loading = LoadingPanel::Instance()) loading->Progress(value);
        });
    StartCoroutine(Opening());
    transform()->SetAsLastSibling();
    current_LoadingContent = LoadingContent::Video;
    AddBackButton();
}

void UIWaitLoadVideo::AddBackButton() {
    UniversalBack::Instance()->ShowButton(engine::BindTo(this, [this] { Back(); }));
}

// Leaves the screen with a failed completion, so the caller's callback does not run. Nothing here
// stops the downloader's entry, and OneClick returns early for as long as that entry is still
// downloading.
void UIWaitLoadVideo::Back() {
    if (auto* sound = SoundManager::Instance()) sound->StopAllSound();
    Hide();
    auto completion = std::exchange(callbackSuccess, nullptr);
    // The completion stored by OneClick calls Hide a second time; the listener id is 0 by then, so
    // nothing is removed twice.
    QuorSafetyAction::SafeInvoke(completion, false);
    UniversalBack::Instance()->HideButton();
}

void UIWaitLoadVideo::Hide() {
    engine::Screen::sleepTimeout(engine::SleepTimeout::SystemSetting);
    checkShowLoading = false;
    ResumeMusic();
    gameObject()->SetActive(false);
    if (progressListener != 0) OnProgress.Remove(progressListener);
    progressListener = 0;
    if (auto* loading = LoadingPanel::Instance()) loading->Hide();
}

void UIWaitLoadVideo::ResumeMusic() {
    if (auto* sound = SoundManager::Instance()) sound->GameMusicVolum(musicVolume);
}

// Swaps the opening picture for the video one frame after Show. LoopVideo may prepare its first
// clip before isEndGold is set, but waits for that flag before playing.
engine::IEnumerator UIWaitLoadVideo::Opening() {
    co_await engine::NextFrame{};
    StartCoroutine(LoopVideo());
    isEndGold = true;
    if (videoObject) videoObject->SetActive(true);
    if (openingObject) openingObject->SetActive(false);
}

// Plays one clip per pass, picked at random each time. checkShowLoading is tested only between
// clips, so a Hide in the middle of a clip does not break off the pass by itself.
engine::IEnumerator UIWaitLoadVideo::LoopVideo() {
    while (checkShowLoading && videoP1) {
        const std::string clip = "Loading_video_" + std::to_string(engine::Random::Range(1, 3)) + ".mp4";
        videoP1->url((engine::Resources::Root() / "Video" / "Loading" / clip).string());
        // Both listeners belong to one pass and are removed after its clip; otherwise they would
        // pile up with each clip played.
        const auto frameListener = videoP1->frameReady.Add(this, [this](engine::VideoPlayer*, std::int64_t) {
            if (prepareImg) prepareImg->SetActive(false);
        });
        const auto endListener =
            videoP1->loopPointReached.Add(this, [this](engine::VideoPlayer*) { isCheckOver = true; });
        videoP1->sendFrameReadyEvents(true);
        videoP1->Prepare();
        // The player can disappear during a wait, so both waits also end when it is gone and the
        // check after them leaves before it is used.
        co_await engine::WaitUntil([this] { return !videoP1 || (videoP1->isPrepared() && isEndGold); });
        if (!videoP1) co_return;
        videoP1->Play();
        co_await engine::WaitUntil([this] { return !videoP1 || isCheckOver; });
        if (!videoP1) co_return;
        videoP1->frameReady.Remove(frameListener);
        videoP1->loopPointReached.Remove(endListener);
        // Cleared before the next pass, whose wait for the end of the clip would otherwise be over
        // immediately.
        isCheckOver = false;
        videoP1->Stop();
        if (auto* sound = SoundManager::Instance(); sound && swapClipSound) sound->PlaySound(swapClipSound);
        // Stays true for one frame as a signal that a clip has ended.
        checkEndVideo = true;
        co_await engine::NextFrame{};
        checkEndVideo = false;
    }
}

// Gives the sleep setting back to the system while the app is paused, and on return keeps the
// device awake only if the screen is still showing.
void UIWaitLoadVideo::OnApplicationPause(bool paused) {
    if (paused) engine::Screen::sleepTimeout(engine::SleepTimeout::SystemSetting);
    else if (checkShowLoading) engine::Screen::sleepTimeout(engine::SleepTimeout::NeverSleep);
}

void UIWaitLoadVideo::OnApplicationQuit() { engine::Screen::sleepTimeout(engine::SleepTimeout::SystemSetting); }
