#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/media/AnimatorRuntime.h"
#include "engine/media/components/StateMachineBehaviour.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioClip;

enum class AnimatorUpdateMode { Normal, UnscaledTime };
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

// Drives an AnimatorRuntime on its object: each Update advances the state machine by the
// frame's scaled (or, in UnscaledTime mode, unscaled) time. Animation events go to the
// AnimationEventReceiver behaviours of the animator's object; an event that none of them
// takes logs "'<name>' AnimationEvent has no receiver! Are you missing a component?". The
// object an event carries is loaded as an audio clip from the built-in resources when the
// event fires (null when the path does not load); a loaded clip is kept for the animator's
// life, so every event naming that path passes the same clip.
// isInitialized turns true at the first evaluation while the animator is active and enabled.
class Animator : public MonoBehaviour {
public:
    Animator();

    static int32_t StringToHash(std::string_view name) { return AnimatorRuntime::StringToHash(name); }

    std::shared_ptr<const AnimatorController> runtimeAnimatorController() const {
        return runtime_.runtimeAnimatorController();
    }
    // A new controller starts from its defaults.
    void runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    const std::vector<AnimationClip>& animationClips() const { return runtime_.animationClips(); }
    const std::vector<AnimatorControllerParameter>& parameters() const { return runtime_.parameters(); }
    int32_t parameterCount() const { return static_cast<int32_t>(parameters().size()); }
    int32_t layerCount() const { return runtime_.layerCount(); }
    bool isInitialized() const { return initialized_; }

    float speed() const { return runtime_.speed(); }
    void speed(float value) { runtime_.speed(value); }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void updateMode(AnimatorUpdateMode value) { updateMode_ = value; }
    // Data only: headless animators always animate.
    AnimatorCullingMode cullingMode() const { return cullingMode_; }
    void cullingMode(AnimatorCullingMode value) { cullingMode_ = value; }

    void SetTrigger(std::string_view name) { runtime_.SetTrigger(name); }
    void SetTrigger(int32_t id) { runtime_.SetTrigger(id); }
    void ResetTrigger(std::string_view name) { runtime_.ResetTrigger(name); }
    void ResetTrigger(int32_t id) { runtime_.ResetTrigger(id); }
    void SetBool(std::string_view name, bool value) { runtime_.SetBool(name, value); }
    void SetBool(int32_t id, bool value) { runtime_.SetBool(id, value); }
    bool GetBool(std::string_view name) const { return runtime_.GetBool(name); }
    bool GetBool(int32_t id) const { return runtime_.GetBool(id); }
    void SetFloat(std::string_view name, float value) { runtime_.SetFloat(name, value); }
    void SetFloat(int32_t id, float value) { runtime_.SetFloat(id, value); }
    float GetFloat(std::string_view name) const { return runtime_.GetFloat(name); }
    float GetFloat(int32_t id) const { return runtime_.GetFloat(id); }
    void SetInteger(std::string_view name, int32_t value) { runtime_.SetInteger(name, value); }
    void SetInteger(int32_t id, int32_t value) { runtime_.SetInteger(id, value); }
    int32_t GetInteger(std::string_view name) const { return runtime_.GetInteger(name); }
    int32_t GetInteger(int32_t id) const { return runtime_.GetInteger(id); }
    bool HasParameter(std::string_view name) const { return runtime_.HasParameter(name); }
    bool HasParameter(int32_t id) const { return runtime_.HasParameter(id); }

    void Play(std::string_view stateName, int32_t layer = -1, float normalizedTime = AnimatorRuntime::kKeepTime) {
        runtime_.Play(stateName, layer, normalizedTime);
    }
    void Play(int32_t stateHash, int32_t layer = -1, float normalizedTime = AnimatorRuntime::kKeepTime) {
        runtime_.Play(stateHash, layer, normalizedTime);
    }
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int32_t layer = -1,
                   float normalizedTimeOffset = AnimatorRuntime::kKeepTime) {
        runtime_.CrossFade(stateName, normalizedTransitionDuration, layer, normalizedTimeOffset);
    }
    // Parameters back to their defaults and every layer to its default state.
    void Rebind() { runtime_.Rebind(); }
    // Evaluates now by deltaTime seconds (0 applies what was set without moving time).
    void Update(float deltaTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const { return runtime_.GetCurrentStateInfo(layer); }
    AnimatorStateInfo GetNextAnimatorStateInfo(int32_t layer) const { return runtime_.GetNextStateInfo(layer); }
    bool IsInTransition(int32_t layer) const { return runtime_.IsInTransition(layer); }

    // Attaches a behaviour to the states of that name (or full path) in any layer.
    void AddStateMachineBehaviour(std::string_view stateName, std::shared_ptr<StateMachineBehaviour> behaviour);
    // The first attached behaviour of type T, or null.
    template <typename T>
    T* GetBehaviour() const {
        for (const auto& attached : behaviours_)
            if (auto* found = dynamic_cast<T*>(attached.behaviour.get())) return found;
        return nullptr;
    }

protected:
    void Update() override;

private:
    struct Attached {
        int32_t stateHash;
        std::shared_ptr<StateMachineBehaviour> behaviour;
    };

    void DeliverEvent(const AnimationEvent& event);
    std::shared_ptr<AudioClip> EventObject(const std::string& path);

    AnimatorRuntime runtime_;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    AnimatorCullingMode cullingMode_ = AnimatorCullingMode::AlwaysAnimate;
    bool initialized_ = false;
    std::vector<Attached> behaviours_;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> eventObjects_;
};

} // namespace engine
