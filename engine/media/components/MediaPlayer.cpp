/*
 * Update drives a loader and a clock. While media is opening it polls the loader; the frame that
 * delivers the header passes it to the clock, raises the ready events and may start playback.
 * Later frames advance the clock, refresh the subtitle and detect the end.
 */
#include "engine/media/components/MediaPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/files/Files.h"
#include "engine/media/FileUrl.h"

#include <algorithm>

namespace engine {

bool MediaPlayer::OpenMedia(std::string path, bool autoPlay) {
    // Closing comes before path_ changes, so its listeners still see the old path.
    CloseMedia();
    path_ = std::move(path);
    if (path_.empty()) return false;
    autoPlay_ = autoPlay;
    loader_.Begin(path_);
    return true;
}

void MediaPlayer::CloseMedia() {
    if (loader_.state() == MediaFileLoader::State::Idle) return;
    Raise(EventType::Closing);
    loader_.Cancel();
    clock_.SetMedia(VideoMediaInfo{});
    finished_ = false;
    firstFrameShown_ = false;
    subtitleText_.clear();
}

void MediaPlayer::Play() {
    // Until the header is in, Play and Pause only set autoPlay_, which Update reads on success.
    if (CanPlay()) StartPlayback();
    else autoPlay_ = true;
}

void MediaPlayer::Pause() {
    if (CanPlay()) clock_.Pause();
    else autoPlay_ = false;
}

void MediaPlayer::Stop() { Pause(); }

void MediaPlayer::Seek(double seconds) {
    if (!CanPlay()) return;
    clock_.Seek(seconds);
    // Seeking can clear the finished flag but not set it: in a finished 10 second clip, a seek to
    // 4 clears it.
    finished_ = finished_ && clock_.time() >= clock_.length();
    UpdateSubtitle();
}

void MediaPlayer::AudioVolume(float value) { volume_ = std::clamp(value, 0.0f, 1.0f); }

bool MediaPlayer::EnableSubtitles(const std::string& path) {
    DisableSubtitles();
    auto local = LocalPathFromUrl(path);
    auto text = local ? Files::ReadText(*local) : std::nullopt;
    if (!text) {
        Debug::LogError("MediaPlayer: cannot read subtitles '" + path + "'");
        return false;
    }
    cues_ = ParseSrt(*text);
    UpdateSubtitle();
    return true;
}

void MediaPlayer::DisableSubtitles() {
    cues_.clear();
    UpdateSubtitle();
}

void MediaPlayer::StartPlayback() {
    if (clock_.isPlaying()) return;
    clock_.Play();
    finished_ = false;
    Raise(EventType::Started);
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        Raise(EventType::FirstFrameReady);
    }
    UpdateSubtitle();
}

void MediaPlayer::UpdateSubtitle() {
    const SubtitleCue* cue = CueAt(cues_, clock_.time());
    const std::string& text = cue ? cue->text : std::string();
    // Texts are compared, not cues, so two adjoining cues with equal text raise no event.
    if (text == subtitleText_) return;
    subtitleText_ = text;
    Raise(EventType::SubtitleChange);
}

void MediaPlayer::Update() {
    if (loader_.Poll()) {
        if (CanPlay()) {
            // The clock needs the header before the events, as listeners may ask for the duration
            // or start playback.
            clock_.SetMedia(loader_.info());
            Raise(EventType::MetaDataReady);
            Raise(EventType::ReadyToPlay);
            if (autoPlay_) StartPlayback();
        } else {
            Debug::LogError("MediaPlayer: " + loader_.error());
            Raise(EventType::Error, ErrorCode::LoadFailed);
        }
        return;
    }
    if (!clock_.isPlaying()) return;
    VideoClockStep step = clock_.Advance(Time::unscaledDeltaTime());
    UpdateSubtitle();
    if (step.loopPointsReached > 0 && !clock_.isLooping()) {
        finished_ = true;
        Raise(EventType::FinishedPlaying);
    }
}

} // namespace engine
