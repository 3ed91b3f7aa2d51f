#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AnimationEventReceiver.h"
#include "engine/media/components/StateMachineBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace VorlexAssistant {

// Plays the clip once as an effect sound; nothing without a clip or a sound manager.
void PlayClipOnce(std::shared_ptr<engine::AudioClip> clip);

// Carries the trainer animator's state changes and clip events back to the
// code: onHide(true) when the hide state begins, onHide(false) when it ends.
class TrainerEvent : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    TrainerEvent();

    // Both react only to the full-path hash of "Base Layer.Hide".
    void OnStateEnter(std::int32_t hash);
    void OnStateExit(std::int32_t hash);
    // Clip event hooks.
    void OnEndResult();
    void PlaySound(std::shared_ptr<engine::AudioClip> clip);

    std::function<void(bool)> onHide;
    std::function<void()> onEndResult;
};

// Attached to states of the trainer's animator: reports entering and leaving
// them to the TrainerEvent on the animator's object.
class StateEvent : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      std::int32_t layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     std::int32_t layerIndex) override;
};

} // namespace VorlexAssistant
