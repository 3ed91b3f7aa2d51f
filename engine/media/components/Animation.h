#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/media/AnimatorController.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How a legacy animation behaves at its clip's end: Default follows the clip's own loop flag;
// Once stops; Loop and PingPong go on; ClampForever holds the last pose and keeps playing.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// The legacy animation component: clips by name, one playing at a time, advanced by the
// frame's scaled time. playAutomatically plays the default clip when the component is enabled.
class Animation : public MonoBehaviour {
public:
    // The default clip (also added to the clips by its name).
    const std::optional<AnimationClip>& clip() const { return clip_; }
    void clip(AnimationClip value);
    void AddClip(AnimationClip value, std::string newName);
    void RemoveClip(std::string_view clipName);
    const AnimationClip* GetClip(std::string_view clipName) const;
    int32_t GetClipCount() const { return static_cast<int32_t>(clips_.size()); }

    WrapMode wrapMode() const { return wrapMode_; }
    void wrapMode(WrapMode value) { wrapMode_ = value; }
    bool playAutomatically() const { return playAutomatically_; }
    void playAutomatically(bool value) { playAutomatically_ = value; }

    // Plays the default clip, or the named one from its start; false when there is none.
    bool Play();
    bool Play(std::string_view clipName);
    void Stop();
    bool isPlaying() const { return playing_.has_value(); }
    bool IsPlaying(std::string_view clipName) const { return playing_ && *playing_ == clipName; }
    // Seconds into the playing clip (0 when none plays).
    float time() const { return static_cast<float>(time_); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::optional<AnimationClip> clip_;
    std::vector<AnimationClip> clips_;
    WrapMode wrapMode_ = WrapMode::Default;
    bool playAutomatically_ = true;
    std::optional<std::string> playing_;
    double time_ = 0.0;
};

} // namespace engine
