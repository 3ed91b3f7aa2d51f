#pragma once
#include "foundation/core/Singleton.h"
#include "learning/download/ActivityDataDownloader.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/VideoPlayer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The waiting screen of the one-click activity: it clears the previous
// one-click videos, downloads the new activity's first game and covers the
// screen with a looping waiting video and a back button until they are saved.
class UIWaitLoadVideo : public Singleton<UIWaitLoadVideo> {
public:
    enum class LoadingContent { Video = 0, WhackAMole = 1 };

    // Set in the home scene.
    engine::Ref<engine::GameObject> prepareImg;
    std::shared_ptr<engine::AudioClip> swapClipSound;
    engine::Ref<engine::VideoPlayer> videoP1;
    engine::Ref<engine::GameObject> videoObject;
    engine::Ref<engine::GameObject> openingObject;

    bool checkEndVideo = false;
    bool isCheckOver = false;
    bool isEndGold = false;
    bool checkShowLoading = false;
    float musicVolume = 1.0f;
    // The one-click download's progress while the screen shows.
    engine::Event<float> OnProgress;
    engine::Event<std::string> OnTextUpdate;
    std::function<void(bool)> callbackSuccess;
    LoadingContent current_LoadingContent = LoadingContent::Video;

    // Downloads the videos of the one-click activity's first game; callback
    // runs once they are all on the device.
    void OneClick(std::vector<std::string> videoUriList, std::function<void()> callback);
    void Show();
    void Hide();
    void AddBackButton();
    void ResumeMusic();

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static ActivityDataDownloader::DownloadKey OneClickKey();
    engine::IEnumerator Opening();
    engine::IEnumerator LoopVideo();
    // Raises the progress and, once the entry's passes are over, the completion.
    engine::IEnumerator WaitDownload(ActivityDataDownloader::DownloadKey key);
    void Back();

    engine::ListenerId progressListener = 0;
};
