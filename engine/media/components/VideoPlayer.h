#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/media/VideoClock.h"
#include "engine/media/components/MediaFileLoader.h"
#include "engine/graphics/Camera.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A video asset: the file it was made from.
struct VideoClip {
    std::string name;
    std::string originalPath;
};

enum class VideoSource { VideoClip, Url };
enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, RenderTexture, MaterialOverride, APIOnly };

// The engine's video player. Headless: no picture is decoded, but preparing reads the media's
// header (length, frame rate, frame count) and the playback clock runs with the engine's
// unscaled time, with the events a player raises. Preparation completes in the player's
// Update; an http(s) URL is downloaded into the media cache first. Every frame is ready at
// once, so waitForFirstFrame and skipOnDrop change nothing here.
class VideoPlayer : public MonoBehaviour {
public:
    using EventHandler = Event<VideoPlayer*>;
    using ErrorEventHandler = Event<VideoPlayer*, const std::string&>;
    using FrameReadyEventHandler = Event<VideoPlayer*, int64_t>;

    VideoSource source() const { return source_; }
    void source(VideoSource value);
    const std::string& url() const { return url_; }
    // A new URL (or clip) stops the player and drops what was prepared.
    void url(std::string value);
    const std::shared_ptr<VideoClip>& clip() const { return clip_; }
    void clip(std::shared_ptr<VideoClip> value);

    bool isLooping() const { return clock_.isLooping(); }
    void isLooping(bool value) { clock_.isLooping(value); }
    bool playOnAwake() const { return playOnAwake_; }
    void playOnAwake(bool value) { playOnAwake_ = value; }
    bool waitForFirstFrame() const { return waitForFirstFrame_; }
    void waitForFirstFrame(bool value) { waitForFirstFrame_ = value; }
    bool skipOnDrop() const { return skipOnDrop_; }
    void skipOnDrop(bool value) { skipOnDrop_ = value; }
    bool sendFrameReadyEvents() const { return sendFrameReadyEvents_; }
    void sendFrameReadyEvents(bool value) { sendFrameReadyEvents_ = value; }
    float playbackSpeed() const { return clock_.playbackSpeed(); }
    void playbackSpeed(float value) { clock_.playbackSpeed(value); }

    VideoRenderMode renderMode() const { return renderMode_; }
    void renderMode(VideoRenderMode value) { renderMode_ = value; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void targetTexture(std::shared_ptr<RenderTexture> value) { targetTexture_ = std::move(value); }
    // The camera drawn on in the camera modes.
    const Ref<Camera>& targetCamera() const { return targetCamera_; }
    void targetCamera(Ref<Camera> value) { targetCamera_ = std::move(value); }

    // Volume 0..1 of an audio track (clamped); 1 for a track never set.
    float GetDirectAudioVolume(uint16_t trackIndex) const;
    void SetDirectAudioVolume(uint16_t trackIndex, float volume);

    // Starts reading the media (nothing when it is prepared or being prepared).
    void Prepare();
    bool isPrepared() const { return loader_.state() == MediaFileLoader::State::Ready; }
    // Plays, preparing first when needed.
    void Play();
    void Pause();
    // Stops, goes back to the start and drops what was prepared.
    void Stop();
    bool isPlaying() const { return clock_.isPlaying(); }
    bool isPaused() const { return clock_.isPaused(); }

    double time() const { return clock_.time(); }
    // Seeks (raises seekCompleted); ignored before the media is prepared.
    void time(double seconds);
    int64_t frame() const { return isPrepared() ? clock_.frame() : -1; }
    void frame(int64_t value);
    uint64_t frameCount() const { return static_cast<uint64_t>(clock_.frameCount()); }
    float frameRate() const { return static_cast<float>(clock_.frameRate()); }
    double length() const { return clock_.length(); }
    // Width and height of the prepared video (0 before).
    uint32_t width() const { return static_cast<uint32_t>(loader_.info().width); }
    uint32_t height() const { return static_cast<uint32_t>(loader_.info().height); }

    EventHandler prepareCompleted;
    EventHandler started;
    FrameReadyEventHandler frameReady;
    EventHandler loopPointReached;
    ErrorEventHandler errorReceived;
    EventHandler seekCompleted;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::string Location() const;
    void StartClock();
    void ReportFrame();

    VideoSource source_ = VideoSource::VideoClip;
    std::string url_;
    std::shared_ptr<VideoClip> clip_;
    bool playOnAwake_ = true;
    bool waitForFirstFrame_ = true;
    bool skipOnDrop_ = true;
    bool sendFrameReadyEvents_ = false;
    VideoRenderMode renderMode_ = VideoRenderMode::CameraFarPlane;
    std::shared_ptr<RenderTexture> targetTexture_;
    Ref<Camera> targetCamera_;
    std::vector<float> trackVolumes_;

    MediaFileLoader loader_;
    VideoClock clock_;
    bool playWhenPrepared_ = false;
    int64_t lastReportedFrame_ = -1;
};

} // namespace engine
