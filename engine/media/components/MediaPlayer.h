#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/media/VideoClock.h"
#include "engine/media/components/MediaFileLoader.h"
#include "engine/media/components/SrtSubtitles.h"
#include "engine/text/EnumNames.h"

#include <string>
#include <vector>

namespace engine {

class MediaPlayer;

// What a media player reports to its listeners (values as the video package numbers them).
struct MediaPlayerEvent {
    enum class EventType {
        MetaDataReady = 0,
        ReadyToPlay = 1,
        Started = 2,
        FirstFrameReady = 3,
        FinishedPlaying = 4,
        Closing = 5,
        Error = 6,
        SubtitleChange = 7,
        PlaylistItemChanged = 16,
        PlaylistFinished = 17,
    };
    enum class ErrorCode { None = 0, LoadFailed = 100 };

    ENGINE_NESTED_ENUM_NAMES(EventType, {EventType::MetaDataReady, "MetaDataReady"},
                             {EventType::ReadyToPlay, "ReadyToPlay"}, {EventType::Started, "Started"},
                             {EventType::FirstFrameReady, "FirstFrameReady"},
                             {EventType::FinishedPlaying, "FinishedPlaying"}, {EventType::Closing, "Closing"},
                             {EventType::Error, "Error"}, {EventType::SubtitleChange, "SubtitleChange"},
                             {EventType::PlaylistItemChanged, "PlaylistItemChanged"},
                             {EventType::PlaylistFinished, "PlaylistFinished"})
};

using MediaPlayerEvents = Event<MediaPlayer*, MediaPlayerEvent::EventType, MediaPlayerEvent::ErrorCode>;

// The video package's player. Headless like the engine's VideoPlayer, on the same header
// reader and clock: OpenMedia reads the media (downloading an http(s) URL into the media
// cache) in the player's next Update, which raises MetaDataReady and ReadyToPlay, then with
// auto-play Started and FirstFrameReady. The clock runs with unscaled engine time x the
// playback rate. A non-looping player raises FinishedPlaying at the end; a looping one goes
// round without it. Stop halts where the media is, as the package does; Rewind goes back.
// With subtitles loaded from an SRT file, SubtitleChange is raised whenever the cue text at
// the current time changes.
class MediaPlayer : public MonoBehaviour {
public:
    using EventType = MediaPlayerEvent::EventType;
    using ErrorCode = MediaPlayerEvent::ErrorCode;

    // Closes what is open and opens an absolute path, file URL or http(s) URL.
    bool OpenMedia(std::string path, bool autoPlay = true);
    // Raises Closing when media is open or opening, and drops it.
    void CloseMedia();
    const std::string& MediaPath() const { return path_; }

    // Plays the media, or once it is ready when it is still opening.
    void Play();
    void Pause();
    void Stop();
    void Rewind() { Seek(0.0); }
    void Seek(double seconds);

    // Media has been read and can play.
    bool CanPlay() const { return loader_.state() == MediaFileLoader::State::Ready; }
    bool HasMetaData() const { return CanPlay(); }
    bool IsPlaying() const { return clock_.isPlaying(); }
    bool IsPaused() const { return clock_.isPaused(); }
    bool IsFinished() const { return finished_; }
    double GetCurrentTime() const { return clock_.time(); }
    double GetDuration() const { return clock_.length(); }
    // The picture's size in pixels once the media has been read; 0 before.
    int32_t VideoWidth() const { return CanPlay() ? loader_.info().width : 0; }
    int32_t VideoHeight() const { return CanPlay() ? loader_.info().height : 0; }

    bool Loop() const { return clock_.isLooping(); }
    void Loop(bool value) { clock_.isLooping(value); }
    // 0..1 (clamped).
    float AudioVolume() const { return volume_; }
    void AudioVolume(float value);
    bool AudioMuted() const { return muted_; }
    void AudioMuted(bool value) { muted_ = value; }
    float PlaybackRate() const { return clock_.playbackSpeed(); }
    void PlaybackRate(float value) { clock_.playbackSpeed(value); }

    // Loads SRT cues from a local path or file URL; false (and no cues) when unreadable.
    bool EnableSubtitles(const std::string& path);
    void DisableSubtitles();
    // The text of the cue at the current time ("" between cues).
    const std::string& GetSubtitleText() const { return subtitleText_; }

    MediaPlayerEvents& Events() { return events_; }

protected:
    void Update() override;

private:
    void StartPlayback();
    void UpdateSubtitle();
    void Raise(EventType type, ErrorCode code = ErrorCode::None) { events_.Invoke(this, type, code); }

    std::string path_;
    bool autoPlay_ = false;
    MediaFileLoader loader_;
    VideoClock clock_;
    bool finished_ = false;
    bool firstFrameShown_ = false;
    float volume_ = 1.0f;
    bool muted_ = false;
    std::vector<SubtitleCue> cues_;
    std::string subtitleText_;
    MediaPlayerEvents events_;
};

} // namespace engine
