#pragma once
#include "learning/video/VideoDisplay.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/components/MediaPlayer.h"
#include "engine/ui/Button.h"

#include <cstdint>
#include <optional>
#include <string>

// The add-on of VideoAddOnComponent for the video package's player: a play
// button, the play icon, silent music while playing, and notices of playing
// and of the end of the video.
class VideoAddOnComponentForVidplay : public engine::MonoBehaviour {
public:
    engine::Event<bool> onPlayVideo;
    engine::Event<> onEndVideo;
    // The size of the opened video, each time it changes.
    engine::Event<std::int32_t, std::int32_t> onVideoSizeChanged;
    engine::Ref<VideoDisplay> display;  // required; set on the template
    engine::Ref<engine::MediaPlayer> source;  // the first player below
    engine::Ref<engine::Button> playBtn;      // optional

    bool isPlaying() const { return source && !source->IsFinished() && source->IsPlaying(); }
    void PlayVideo();
    void PauseVideo();
    void TogglePlay();
    virtual void OnWhenPlayVideo(bool isPlay);
    void OnPlayerPositionChanged(float normalized);
    // Opens an absolute path or URL; the player's own auto-play applies.
    void SetLink(const std::string& videoLink);
    // Gives the player a subtitle file (a local path or file URL).
    void EnableSubtitles(const std::string& filePath);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerEvent(engine::MediaPlayer* player, engine::MediaPlayerEvent::EventType event,
                       engine::MediaPlayerEvent::ErrorCode error);

    std::optional<engine::ListenerId> listener;
    // The size last reported; the player knows a video's size once its header is read.
    std::int32_t videoWidth = 0, videoHeight = 0;
};
