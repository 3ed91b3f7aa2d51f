#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/components/MediaPlayer.h"

#include <optional>
#include <string>

// The subtitle binder: listens to one video player and passes each new cue,
// cleaned of the markup the subtitle line does not use, to the scene's
// subtitle manager, which shows it at once; a finished video ends the
// subtitles there.
class SubControlTxt : public engine::MonoBehaviour {
public:
    // Set in the scene; replaced by ChangeMediaPlayer.
    engine::Ref<engine::MediaPlayer> _mediaPlayer;

    // Leaves the bound player, then listens to `player` (none: to nothing).
    void ChangeMediaPlayer(engine::MediaPlayer* player);
    void OnMediaPlayerEvent(engine::MediaPlayer* player, engine::MediaPlayer::EventType kind,
                            engine::MediaPlayer::ErrorCode error);

    // A cue as the subtitle line shows it: font colours become colour tags,
    // underlines go, and each written "\n" becomes a line break.
    static std::string CleanCue(std::string cue);

protected:
    void Start() override { ChangeMediaPlayer(_mediaPlayer.get()); }
    void OnDestroy() override { ChangeMediaPlayer(nullptr); }

private:
    std::optional<engine::ListenerId> listener;
};
