#pragma once
#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/components/MediaPlayer.h"

#include <string>

// The on-screen surface of a video player. Headless, it only records which
// player (a media player or a playlist player) it shows.
class VideoDisplay : public engine::MonoBehaviour {
public:
    engine::Component* CurrentMediaPlayer() const { return player.get(); }
    void CurrentMediaPlayer(engine::Component* value) { player = value; }

private:
    engine::Ref<engine::Component> player;
};

// The name of a player's error code, as the failure dialogs show it.
inline std::string MediaErrorName(engine::MediaPlayerEvent::ErrorCode code) {
    return code == engine::MediaPlayerEvent::ErrorCode::LoadFailed ? "LoadFailed" : "None";
}
