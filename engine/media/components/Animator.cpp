/*
 * Ties an AnimatorRuntime to the frame loop and passes its callbacks on to game code. Update()
 * picks the time step and Update(float) advances the runtime, which calls back through the event
 * handler set in the constructor and the enter and exit hooks added with each behaviour.
 * OnStateUpdate is not a hook: it is called here, after the runtime has moved, for the state each
 * layer is then in.
 */
#include "engine/media/components/Animator.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AnimationEventReceiver.h"

namespace engine {

Animator::Animator() {
    runtime_.eventHandler([this](const AnimationEvent& event) { DeliverEvent(event); });
}

void Animator::runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    runtime_.runtimeAnimatorController(std::move(controller));
}

void Animator::Update(float deltaTime) {
    // Has to be taken before the runtime runs, since it is what tells afterwards whether members
    // may still be read.
    Ref<Animator> alive(this);
    runtime_.Update(deltaTime);
    if (!alive) return; // an event or hook destroyed the animator
    for (int32_t layer = 0; layer < runtime_.layerCount(); ++layer) {
        AnimatorStateInfo info = runtime_.GetCurrentStateInfo(layer);
        for (const Attached& attached : behaviours_)
            if (attached.stateHash == info.shortNameHash || attached.stateHash == info.fullPathHash)
                attached.behaviour->OnStateUpdate(*this, info, layer);
    }
    if (isActiveAndEnabled() && runtime_.runtimeAnimatorController()) initialized_ = true;
}

void Animator::Update() {
    Update(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::AddStateMachineBehaviour(std::string_view stateName, std::shared_ptr<StateMachineBehaviour> behaviour) {
    if (!behaviour) return;
    // This entry owns the behaviour; the hooks below hold it weakly and lock it only for the call.
    behaviours_.push_back({StringToHash(stateName), behaviour});
    std::weak_ptr<StateMachineBehaviour> weak = behaviour;
    auto hook = [this, weak](void (StateMachineBehaviour::*method)(Animator&, const AnimatorStateInfo&, int32_t)) {
        return [this, weak, method](const AnimatorStateInfo& info, int32_t layer) {
            if (auto target = weak.lock()) (target.get()->*method)(*this, info, layer);
        };
    };
    runtime_.AddStateHooks(stateName, {hook(&StateMachineBehaviour::OnStateEnter),
                                       hook(&StateMachineBehaviour::OnStateExit)});
}

std::shared_ptr<AudioClip> Animator::EventObject(const std::string& path) {
    if (path.empty()) return nullptr;
    if (auto kept = eventObjects_.find(path); kept != eventObjects_.end()) return kept->second;
    std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>(path);
    // A failed load is not stored, so the next event with that path tries again.
    if (clip) eventObjects_.emplace(path, clip);
    return clip;
}

void Animator::DeliverEvent(const AnimationEvent& event) {
    const std::shared_ptr<AudioClip> object = EventObject(event.objectReferenceParameter);
    bool received = false;
    // The call stands left of the ||, so a receiver that took the event does not keep later ones
    // from getting it.
    for (AnimationEventReceiver* receiver : GetComponents<AnimationEventReceiver>())
        received = receiver->ReceiveAnimationEvent(event, object) || received;
    if (!received)
        Debug::LogError("'" + event.functionName + "' AnimationEvent has no receiver! Are you missing a component?");
}

} // namespace engine
