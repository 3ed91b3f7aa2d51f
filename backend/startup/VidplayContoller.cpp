/*
 * Keeps one holder of the playlist player alive across scenes and shuts video playback down on
 * request. Awake claims the per-engine slot that Instance reads, and CloseVideo uses the held
 * player before it goes through the others.
 */
#include "backend/startup/VidplayContoller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/PerEngine.h"
#include "engine/media/components/MediaPlayer.h"
#include "engine/media/components/PlaylistMediaPlayer.h"

namespace {

struct SharedPlayer {
    engine::Ref<VidplayContoller> instance;
};
engine::Ref<VidplayContoller>& Shared() { return engine::PerEngineState<SharedPlayer>().instance; }

} // namespace

VidplayContoller* VidplayContoller::Instance() { return Shared().get(); }

void VidplayContoller::Awake() {
    // A duplicate leaves before touching the slot, so Instance keeps returning the first holder.
    if (Shared()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Shared() = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    playlist = GetComponent<engine::PlaylistMediaPlayer>();
}

engine::PlaylistMediaPlayer* VidplayContoller::PlaylistMediaPlayer() {
    // Looked up again while the reference is empty, as in a call before Awake.
    if (!playlist) playlist = GetComponent<engine::PlaylistMediaPlayer>();
    return playlist.get();
}

void VidplayContoller::CloseVideo() {
    if (auto* player = PlaylistMediaPlayer()) {
        player->Playlist(engine::MediaPlaylist{});
        player->CloseMedia();
    }
    for (engine::MediaPlayer* media : engine::Object::FindObjectsOfType<engine::MediaPlayer>(true)) {
        media->Loop(false);
        media->Stop();
        media->CloseMedia();
    }
}
