#pragma once
#include "engine/core/Ref.h"
#include "engine/media/components/MediaPlayer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The items a playlist player goes through.
struct MediaPlaylist {
    // How an item starts once opened: playing, or waiting for Play.
    enum class StartMode { Immediate, Manual };
    // When the player moves on by itself: when the item finishes, progressTimeSeconds before
    // its end, or never.
    enum class ProgressMode { OnFinish, BeforeFinish, Manual };

    struct MediaItem {
        std::string name;
        std::string mediaPath; // absolute path, file URL or http(s) URL
        bool loop = false;
        StartMode startMode = StartMode::Immediate;
        ProgressMode progressMode = ProgressMode::OnFinish;
        float progressTimeSeconds = 0.5f;
    };

    std::vector<MediaItem> Items;

    bool HasItemAt(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(Items.size()); }
};

// Plays the items of a playlist on two media players that take turns: an item opens on the
// next player, which then becomes the current one, and the previous current player closes.
// The players are MediaPlayer components on two child objects made when this one wakes.
// Events() relays the current player's events and adds PlaylistItemChanged (after every
// jump) and PlaylistFinished (moving on past the last item without playlist looping).
class PlaylistMediaPlayer : public MonoBehaviour {
public:
    enum class PlaylistLoopMode { None, Loop };

    MediaPlaylist& Playlist() { return playlist_; }
    // A new playlist; the item playing goes on until the next jump.
    void Playlist(MediaPlaylist value) { playlist_ = std::move(value); }
    int32_t PlaylistIndex() const { return index_; }
    const MediaPlaylist::MediaItem* PlaylistItem() const;
    PlaylistLoopMode LoopMode() const { return loopMode_; }
    void LoopMode(PlaylistLoopMode value) { loopMode_ = value; }
    // Whether items move on by their progress mode.
    bool AutoProgress() const { return autoProgress_; }
    void AutoProgress(bool value) { autoProgress_ = value; }

    MediaPlayer* CurrentPlayer() const { return current_.get(); }
    MediaPlayer* NextPlayer() const { return next_.get(); }

    // False for an index outside the playlist.
    bool JumpToItem(int32_t index);
    bool NextItem();
    bool PrevItem();

    void Play();
    void Pause();
    void Stop();
    // Closes both players' media; no item is current afterwards.
    void CloseMedia();

    MediaPlayerEvents& Events() { return events_; }

protected:
    void Awake() override;
    void Update() override;

private:
    MediaPlayer* MakePlayer(const std::string& name);
    void Relay(MediaPlayer* player, MediaPlayerEvent::EventType type, MediaPlayerEvent::ErrorCode code);
    bool MoveBy(int32_t step);

    MediaPlaylist playlist_;
    int32_t index_ = -1;
    PlaylistLoopMode loopMode_ = PlaylistLoopMode::None;
    bool autoProgress_ = true;
    bool progressed_ = false; // the current item has already moved on
    Ref<MediaPlayer> current_;
    Ref<MediaPlayer> next_;
    MediaPlayerEvents events_;
};

} // namespace engine
