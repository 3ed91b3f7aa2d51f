/*
 * Links the trainer's animator to the code that waits for it. StateEvent, attached to an animator
 * state, finds the TrainerEvent on the animator's object and passes on the state's hash, and
 * TrainerEvent turns the hide state's hash into an onHide call.
 */
#include "learning/TrainerEvent.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/media/components/Animator.h"

namespace VorlexAssistant {
namespace {

std::int32_t HideStateHash() {
    // The path is the layer's name, a dot and the state's name; renaming either in the controller
    // would stop onHide from firing.
    static const std::int32_t hash = engine::Animator::StringToHash("Base Layer.Hide");
    return hash;
}

} // namespace

void PlayClipOnce(std::shared_ptr<engine::AudioClip> clip) {
    SoundManager* sound = SoundManager::Instance();
    if (clip && sound) sound->PlaySound(std::move(clip));
}

TrainerEvent::TrainerEvent() { RegisterAnimationEvent("OnEndResult", [this] { OnEndResult(); }); }

void TrainerEvent::OnStateEnter(std::int32_t hash) {
    // Calling an empty std::function throws, so an unset onHide is checked for first.
    if (hash == HideStateHash() && onHide) onHide(true);
}

void TrainerEvent::OnStateExit(std::int32_t hash) {
    if (hash == HideStateHash() && onHide) onHide(false);
}

void TrainerEvent::OnEndResult() { QuorSafetyAction::SafeInvoke(onEndResult); }

void TrainerEvent::PlaySound(std::shared_ptr<engine::AudioClip> clip) { PlayClipOnce(std::move(clip)); }

void StateEvent::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, std::int32_t) {
    // An animator without a TrainerEvent is passed over.
    if (auto* receiver = animator.GetComponent<TrainerEvent>()) receiver->OnStateEnter(stateInfo.fullPathHash);
}

void StateEvent::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, std::int32_t) {
    if (auto* receiver = animator.GetComponent<TrainerEvent>()) receiver->OnStateExit(stateInfo.fullPathHash);
}

} // namespace VorlexAssistant
