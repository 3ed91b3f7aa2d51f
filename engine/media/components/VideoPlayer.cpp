/*
 * Joins a media loader and a playback clock into one player. Prepare starts the loader; Update
 * polls it, passes the media info to the clock once loading succeeds, and on later frames advances
 * the clock and raises events. Play before that point just records the wish in playWhenPrepared_.
 * Changing the source, URL or clip runs Stop, which resets loader and clock together.
 */
#include "engine/media/components/VideoPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void VideoPlayer::source(VideoSource value) {
    if (value == source_) return;
    Stop();
    source_ = value;
}

void VideoPlayer::url(std::string value) {
    if (value == url_) return;
    Stop();
    url_ = std::move(value);
}

void VideoPlayer::clip(std::shared_ptr<VideoClip> value) {
    if (value == clip_) return;
    Stop();
    clip_ = std::move(value);
}

float VideoPlayer::GetDirectAudioVolume(uint16_t trackIndex) const {
    return trackIndex < trackVolumes_.size() ? trackVolumes_[trackIndex] : 1.0f;
}

void VideoPlayer::SetDirectAudioVolume(uint16_t trackIndex, float volume) {
    // Tracks skipped over get full volume: setting track 2 first makes three entries, with 0 and 1
    // at 1.0.
    if (trackIndex >= trackVolumes_.size()) trackVolumes_.resize(trackIndex + 1u, 1.0f);
    trackVolumes_[trackIndex] = std::clamp(volume, 0.0f, 1.0f);
}

std::string VideoPlayer::Location() const {
    if (source_ == VideoSource::Url) return url_;
    return clip_ ? clip_->originalPath : std::string();
}

void VideoPlayer::Prepare() {
    if (loader_.state() == MediaFileLoader::State::Loading || isPrepared()) return;
    loader_.Begin(Location());
}

void VideoPlayer::Play() {
    if (isPrepared()) {
        StartClock();
        return;
    }
    playWhenPrepared_ = true;
    Prepare();
}

void VideoPlayer::Pause() {
    if (isPrepared()) {
        clock_.Pause();
        return;
    }
    // Pausing during preparation withdraws a pending Play, but the media is still prepared.
    playWhenPrepared_ = false;
    Prepare();
}

void VideoPlayer::Stop() {
    loader_.Cancel();
    clock_.SetMedia(VideoMediaInfo{});
    playWhenPrepared_ = false;
    // No real frame is -1, so the first frame after a restart is reported again.
    lastReportedFrame_ = -1;
}

void VideoPlayer::time(double seconds) {
    if (!isPrepared()) return;
    clock_.Seek(seconds);
    seekCompleted.Invoke(this);
    ReportFrame();
}

void VideoPlayer::frame(int64_t value) {
    // Frame 50 at 25 frames a second seeks to 2.0 seconds. The rate check avoids dividing by zero.
    if (isPrepared() && clock_.frameRate() > 0.0) time(static_cast<double>(value) / clock_.frameRate());
}

void VideoPlayer::StartClock() {
    clock_.Play();
    started.Invoke(this);
    ReportFrame();
}

void VideoPlayer::ReportFrame() {
    int64_t shown = clock_.frame();
    if (shown == lastReportedFrame_) return;
    // Remembered even while the events are off, so turning them on doesn't announce a frame
    // already shown.
    lastReportedFrame_ = shown;
    if (sendFrameReadyEvents_) frameReady.Invoke(this, shown);
}

void VideoPlayer::OnEnable() {
    if (playOnAwake_) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Update() {
    if (loader_.Poll()) {
        if (isPrepared()) {
            // The clock gets its media before the handlers run, so they can read the length or
            // seek. A handler that calls Stop also clears playWhenPrepared_, and the clock then
            // stays still.
            clock_.SetMedia(loader_.info());
            prepareCompleted.Invoke(this);
            if (playWhenPrepared_) StartClock();
        } else {
            Debug::LogError("VideoPlayer: " + loader_.error());
            errorReceived.Invoke(this, loader_.error());
        }
        playWhenPrepared_ = false;
        return; // the clock starts running with the next frame
    }
    if (!clock_.isPlaying()) return;
    VideoClockStep step = clock_.Advance(Time::unscaledDeltaTime());
    ReportFrame();
    // One long step can pass the loop point several times; each pass raises its own event.
    for (int32_t i = 0; i < step.loopPointsReached; ++i) loopPointReached.Invoke(this);
}

} // namespace engine
