#pragma once
#include "learning/video/AdjustSpeedVideo.h"
#include "learning/video/VideoDisplay.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/PlaylistMediaPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The full-screen video canvas of the media library and of video messages:
// a play/pause toggle, a seek slider, elapsed and total time, the speed
// control, controls that hide after a few seconds of playing, and on the end
// of the video a return to the library or, for a lesson cell, the next game.
class VideoCanvasController : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/VideoCanvas";
    static constexpr float kOpenTimer = 5.0f;     // controls stay this long after opening
    static constexpr float kReleaseTimer = 3.0f;  // and this long after a touch

    // When the scene has the media library screen: tells it the video closed
    // and answers whether the library was opened for a home cell; none
    // without a library. Set by the subsystem that owns the library.
    static inline std::function<std::optional<bool>()> closeLibraryVideo;

    // Set on the template.
    engine::Ref<engine::Slider> slider;  // 0..1
    engine::Ref<engine::Text> currentTimeText;
    engine::Ref<engine::Text> videoTimeText;
    engine::Ref<engine::Toggle> playAndPauseButton;  // on = paused
    std::shared_ptr<engine::Sprite> playSprite;
    std::shared_ptr<engine::Sprite> pauseSprite;
    engine::Ref<engine::Image> fadeImg;
    engine::Ref<AdjustSpeedVideo> adjustSpeed;
    engine::Ref<VideoDisplay> display;
    engine::Ref<engine::PlaylistMediaPlayer> mediaPlayer;  // the shared lesson player when not set
    engine::Ref<engine::Animator> m_Animator;
    std::string KEY_Hide = "Hide";
    std::string KEY_OnHide = "OnHide";

    bool isOnDrag = false;
    bool _wasPlayingOnScrub = false;
    float UI_timer = kOpenTimer;
    bool isUniversalBackActive = false;

    // The registered template, and a canvas made from it.
    static engine::ObjectTemplate Template();
    static VideoCanvasController* Create();

    engine::Event<>& OnExitEvent() { return onExitEvent; }
    void SelectLinkVideo(const std::string& video_uri);
    void Show();
    void Hide(bool isReward);
    void Play(bool interacUI);
    void Pause();
    void Stop();
    void OnPlayerPositionChanged(float position);

    // The seek slider's drag.
    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();

protected:
    void Start() override;
    void Update() override;

private:
    engine::MediaPlayer* Player() const;
    void SeekToSlider();
    void OnToggle(bool paused);
    void OnPlayerEvent(engine::MediaPlayer* player, engine::MediaPlayerEvent::EventType event,
                       engine::MediaPlayerEvent::ErrorCode error);
    void HideUI();
    void ShowUI();
    void BindPlayer();

    engine::Event<> onExitEvent;
    engine::Ref<engine::PlaylistMediaPlayer> boundPlayer;
};
