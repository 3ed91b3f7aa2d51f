#pragma once
#include "seams/liveclass/LiveActionRecords.h"

#include "learning/video/VideoDisplay.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/components/MediaPlayer.h"

#include <optional>

namespace LiveClass {

// The teacher's video over the stream ("update_video"), played from `start_at` when the video is
// long enough, else from its start.
class ActionVideoHandle : public engine::MonoBehaviour {
public:
    engine::Ref<VideoDisplay> videoDisplay;
    engine::Ref<engine::MediaPlayer> videoPlayer;
    std::optional<ActionVideo> action;

    void UpdateVideo(const ActionVideo& video);
    // Hides the surface and stops the video.
    void Dispose();
    void OnVideoEvent(engine::MediaPlayer* player, engine::MediaPlayerEvent::EventType eventType,
                      engine::MediaPlayerEvent::ErrorCode errorCode);

protected:
    void Start() override;

private:
    void FindPlayer();
};

} // namespace LiveClass
