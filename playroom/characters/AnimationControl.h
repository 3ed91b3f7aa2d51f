#pragma once
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Animator;
} // namespace engine

// Drives one animator by loose parameter names: a name matches every parameter whose name
// contains it, ignoring case, so a caller says "talk" or "move" without knowing a model's
// exact parameter names. Picks random variants of blend-tree animations through "Blend01".
class AnimationControl {
public:
    static constexpr const char* BlendRand01Key = "Blend01";
    using Callback = std::function<void()>;

    engine::Animator* currentAnimator() const { return animator_.get(); }

    // Binds the animator and sets each of its booleans to false (floats, integers and
    // triggers stay as they are).
    void Init(engine::Animator* animator);
    // Every matching boolean takes the value and every matching trigger fires when the value
    // is true, in the animator's parameter order. The callback is not called.
    void Play(std::string_view name, bool value, const Callback& callback = {});
    // The first matching float (integer) parameter takes the value.
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int32_t value);
    // Play, and with the value true "Blend01" set to one of `count` variant values.
    void Rand(std::string_view key, int32_t count, bool value, const Callback& callback = {});
    // Seconds of the state now playing on the first layer (0 unbound).
    float ClipLength() const;

    // The length of the first clip of the animator whose name contains clipName (case
    // counts); 0 when there is none.
    static float GetAnimationDuration(std::string_view clipName, const engine::Animator* animator);
    // Whether the animator has a clip named exactly clipName.
    static bool Existing(std::string_view clipName, const engine::Animator* animator);

private:
    engine::Ref<engine::Animator> animator_;
};
