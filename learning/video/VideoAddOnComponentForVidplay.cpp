/*
 * Drives a MediaPlayer found among the children from a play button and translates its events into
 * the component's own notices. Play and pause report the new state directly, the end of a clip
 * comes through the player's event, and both meet in OnWhenPlayVideo, which updates music and icon
 * and then tells the listeners. The event listener lives from OnEnable to OnDisable.
 */
#include "learning/video/VideoAddOnComponentForVidplay.h"

#include "learning/video/VideoAddOnComponent.h"

#include "foundation/ui/VorlexDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

void VideoAddOnComponentForVidplay::Awake() {
    source = GetComponentInChildren<engine::MediaPlayer>(true);
    if (!display) {
        engine::Debug::LogError("VideoAddOnComponentForVidplay: no display on " + gameObject()->name());
        // The player has been found by now, but without a display the play button is not wired.
        return;
    }
    display->CurrentMediaPlayer(source.get());
    if (playBtn) playBtn->onClick().AddListener(this, [this] { TogglePlay(); });
}

void VideoAddOnComponentForVidplay::OnEnable() {
    if (!source) return;
    listener = source->Events().Add(
        this, [this](engine::MediaPlayer* player, auto event, auto error) { OnPlayerEvent(player, event, error); });
}

void VideoAddOnComponentForVidplay::OnDisable() {
    if (source && listener) source->Events().Remove(*listener);
    listener.reset();
}

void VideoAddOnComponentForVidplay::OnPlayerEvent(engine::MediaPlayer* player,
                                                  engine::MediaPlayerEvent::EventType event,
                                                  engine::MediaPlayerEvent::ErrorCode error) {
    using Event = engine::MediaPlayerEvent::EventType;
    engine::Debug::Log(player->gameObject()->name() + " : Event: " + std::string(engine::EnumName(event)));
    if (event == Event::FinishedPlaying || event == Event::PlaylistFinished) {
        // A looping player keeps its playing look, yet onEndVideo below is still raised at the end
        // of a round.
        if (!player->Loop()) OnWhenPlayVideo(false);
        onEndVideo.Invoke();
    } else if (event == Event::MetaDataReady) {
        // The last size starts at 0 x 0, so a first clip of 1280 x 720 is reported, a second of
        // the same size is not, and one of 640 x 360 is again.
        if (player->VideoWidth() == videoWidth && player->VideoHeight() == videoHeight) return;
        videoWidth = player->VideoWidth();
        videoHeight = player->VideoHeight();
        onVideoSizeChanged.Invoke(videoWidth, videoHeight);
    } else if (event == Event::Error) {
        VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
        VorlexDialog::Show(VorlexDialog::Type::Fail,
                           MediaErrorName(error),
                           VorlexDialog::ButtonType::SubmitOnly, nullptr, nullptr);
    }
}

void VideoAddOnComponentForVidplay::PlayVideo() {
    if (source) source->Play();
    // Reported at once instead of on a player event; OnPlayerEvent does not handle the start of
    // playing.
    OnWhenPlayVideo(true);
}

void VideoAddOnComponentForVidplay::PauseVideo() {
    if (source) source->Pause();
    OnWhenPlayVideo(false);
}

void VideoAddOnComponentForVidplay::TogglePlay() {
    engine::Debug::Log(std::string("VideoAddOnComponentForVidplay: playing ") + (isPlaying() ? "true" : "false"));
    if (isPlaying())
        PauseVideo();
    else
        PlayVideo();
}

void VideoAddOnComponentForVidplay::OnWhenPlayVideo(bool isPlay) {
    VideoAddOnComponent::ShowPlayState(isPlay, playBtn.get());
    onPlayVideo.Invoke(isPlay);
}

void VideoAddOnComponentForVidplay::OnPlayerPositionChanged(float normalized) {
    // Takes a share of the duration, not seconds: 0.5 of a 90 second clip seeks to 45 seconds.
    if (source) source->Seek(source->GetDuration() * static_cast<double>(normalized));
}

void VideoAddOnComponentForVidplay::SetLink(const std::string& videoLink) {
    // Lets a link be set before Awake has looked up the player.
    if (!source) source = GetComponentInChildren<engine::MediaPlayer>(true);
    if (source) source->OpenMedia(videoLink, true);
}

void VideoAddOnComponentForVidplay::EnableSubtitles(const std::string& filePath) {
    if (source) source->EnableSubtitles(filePath);
}
