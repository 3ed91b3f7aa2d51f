/*
 * Turns loose names into calls on one bound animator, searching its parameter list afresh on every
 * call. Play acts on all matches, while SetFloat and SetInt stop at the first match of their kind,
 * and Rand combines Play with SetFloat. Until Init has bound an animator, the calls that depend on
 * it do nothing or return 0. The two static clip queries use the animator passed to them instead.
 */
#include "playroom/characters/AnimationControl.h"

#include "foundation/utility/HelperExtension.h"

#include "engine/media/components/Animator.h"
#include "engine/text/Strings.h"

namespace {

using Kind = engine::AnimatorControllerParameterType;

// Only the parameter's name is lowered here, so the caller must pass lowerName already in lower
// case. "IsTalking" becomes "istalking" and matches "talk"; an empty name matches every parameter.
bool Matches(const engine::AnimatorControllerParameter& parameter, const std::string& lowerName) {
    return engine::ToLowerInvariant(parameter.name).find(lowerName) != std::string::npos;
}

// The first parameter of the kind whose name matches, or null.
const engine::AnimatorControllerParameter* FirstOfKind(const engine::Animator& animator, std::string_view name,
                                                       Kind kind) {
    const std::string lower = engine::ToLowerInvariant(name);
    for (const auto& parameter : animator.parameters())
        if (parameter.type == kind && Matches(parameter, lower)) return &parameter;
    return nullptr;
}

} // namespace

void AnimationControl::Init(engine::Animator* animator) {
    animator_ = animator;
    // Null is accepted and leaves the control unbound.
    if (!animator) return;
    for (const auto& parameter : animator->parameters())
        if (parameter.type == Kind::Bool) animator->SetBool(engine::Animator::StringToHash(parameter.name), false);
}

void AnimationControl::Play(std::string_view name, bool value, const Callback&) {
    if (!animator_) return;
    const std::string lower = engine::ToLowerInvariant(name);
    for (const auto& parameter : animator_->parameters()) {
        if (!Matches(parameter, lower)) continue;
        const int32_t id = engine::Animator::StringToHash(parameter.name);
        // A false value clears matching booleans but leaves triggers alone. Matching floats and
        // integers are passed over.
        if (parameter.type == Kind::Bool) animator_->SetBool(id, value);
        else if (parameter.type == Kind::Trigger && value) animator_->SetTrigger(id);
    }
}

void AnimationControl::SetFloat(std::string_view name, float value) {
    if (!animator_) return;
    if (const auto* parameter = FirstOfKind(*animator_, name, Kind::Float))
        animator_->SetFloat(engine::Animator::StringToHash(parameter->name), value);
}

void AnimationControl::SetInt(std::string_view name, int32_t value) {
    if (!animator_) return;
    if (const auto* parameter = FirstOfKind(*animator_, name, Kind::Int))
        animator_->SetInteger(engine::Animator::StringToHash(parameter->name), value);
}

void AnimationControl::Rand(std::string_view key, int32_t count, bool value, const Callback&) {
    Play(key, value);
    // With the value false the blend value is left as it is, so only the booleans change.
    if (value) SetFloat(BlendRand01Key, HelperExtension::RandBlendTreeValue(count));
}

float AnimationControl::ClipLength() const {
    return animator_ ? animator_->GetCurrentAnimatorStateInfo(0).length : 0.0f;
}

float AnimationControl::GetAnimationDuration(std::string_view clipName, const engine::Animator* animator) {
    if (!animator) return 0.0f;
    for (const auto& clip : animator->animationClips())
        if (clip.name.find(clipName) != std::string::npos) return clip.length;
    return 0.0f;
}

bool AnimationControl::Existing(std::string_view clipName, const engine::Animator* animator) {
    if (!animator) return false;
    // The whole name must be equal here, so "Idle" does not find "Idle_01", though
    // GetAnimationDuration would.
    for (const auto& clip : animator->animationClips())
        if (clip.name == clipName) return true;
    return false;
}
