#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class PlaylistMediaPlayer;
}

// The one long-lived holder of the playlist player the lesson videos use. The
// first instance is kept across scene changes; a later one removes its object.
class VidplayContoller : public engine::MonoBehaviour {
public:
    static VidplayContoller* Instance();

    engine::PlaylistMediaPlayer* PlaylistMediaPlayer();
    // Empties the playlist and closes every media player, inactive ones included.
    void CloseVideo();

protected:
    void Awake() override;

private:
    engine::Ref<engine::PlaylistMediaPlayer> playlist;
};
