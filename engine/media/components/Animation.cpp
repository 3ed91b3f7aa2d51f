/*
 * Keeps clips by unique name and runs a clock for the one that plays. `playing_` holds a name, not
 * a pointer, so changes to the clip list cannot leave it dangling. Play sets it only for a clip in
 * the list and RemoveClip clears it with its clip, which is what lets Update use the lookup
 * unchecked.
 */
#include "engine/media/components/Animation.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Animation::clip(AnimationClip value) {
    AddClip(value, value.name);
    clip_ = std::move(value);
}

void Animation::AddClip(AnimationClip value, std::string newName) {
    value.name = std::move(newName);
    // A clip of the same name is replaced, which also stops it if it was playing.
    RemoveClip(value.name);
    clips_.push_back(std::move(value));
}

void Animation::RemoveClip(std::string_view clipName) {
    if (IsPlaying(clipName)) Stop();
    std::erase_if(clips_, [&](const AnimationClip& c) { return c.name == clipName; });
}

// The pointer leads into `clips_` and holds only until a clip is added or removed.
const AnimationClip* Animation::GetClip(std::string_view clipName) const {
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](const AnimationClip& c) { return c.name == clipName; });
    return it == clips_.end() ? nullptr : &*it;
}

// False as well when the default clip has since been removed from the list.
bool Animation::Play() { return clip_ && Play(clip_->name); }

bool Animation::Play(std::string_view clipName) {
    if (!GetClip(clipName)) return false;
    playing_ = std::string(clipName);
    time_ = 0.0;
    return true;
}

void Animation::Stop() {
    playing_.reset();
    time_ = 0.0;
}

void Animation::OnEnable() {
    if (playAutomatically_) Play();
}

void Animation::Update() {
    if (!playing_) return;
    const AnimationClip* playingClip = GetClip(*playing_);
    time_ += Time::deltaTime();
    if (time_ < playingClip->length) return;
    WrapMode mode = wrapMode_;
    if (mode == WrapMode::Default) mode = playingClip->loop ? WrapMode::Loop : WrapMode::Once;
    // Loop and PingPong match neither case, so their time runs on past the length. ClampForever on
    // a 2 s clip is set back to 2 each frame and still counts as playing.
    if (mode == WrapMode::Once) Stop();
    else if (mode == WrapMode::ClampForever) time_ = playingClip->length;
}

} // namespace engine
