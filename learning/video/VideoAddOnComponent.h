#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/components/VideoPlayer.h"
#include "engine/ui/Button.h"

#include <optional>

// Gives a screen with an embedded video a play button, a play icon shown
// while the video stands still, and silent background music while it plays.
// Screens with their own video pages derive from it.
class VideoAddOnComponent : public engine::MonoBehaviour {
public:
    static constexpr int kTextureWidth = 1280;
    static constexpr int kTextureHeight = 720;

    engine::Ref<engine::VideoPlayer> source;  // the first video player below
    engine::Ref<engine::Button> playBtn;      // the first button below the player

    bool isPlaying() const { return source && source->isPlaying(); }
    void PlayVideo();
    void PauseVideo();
    void TogglePlay();
    // Playing: music silent and the play icon hidden; otherwise the reverse.
    virtual void OnWhenPlayVideo(bool isPlay);
    // The music and, when there is a button, the play icon (its canvas group)
    // for a video that plays or stands still.
    static void ShowPlayState(bool isPlay, engine::Button* playBtn);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<engine::ListenerId> startedListener;
    std::optional<engine::ListenerId> endListener;
};
