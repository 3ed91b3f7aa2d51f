#pragma once
#include "activities/conversation/tour/NpcBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/media/components/Animator.h"

#include <string>

// A character whose animator follows the conversation: talking, listening,
// doubting, and the success, sad and happy moments.
class NpcAnimationController : public NpcBehaviour {
public:
    engine::Ref<engine::Animator> _animator;
    // The voice its lines are spoken in.
    std::string VoiceName;

    using NpcBehaviour::State;
    void State(NpcState value) override;
    void StartTalk() override;
    void StopTalk() override;
    void ClearQuest() override;
    void StartListen() override;
    void StopListen() override;
    void StartDoubt() override;
    void StopDoubt() override;
    void StartSuccess() override { Trigger("isSuccess"); }
    void StartSad() override { Trigger("isSad"); }
    void StartHappy() { Trigger("isHappy"); }

    // "isTalk"; setting it also picks "animIndex" 0 or 1 at random.
    void isTalk(bool value);
    // "isListen"; setting it also puts "animIndex" back to 0.
    void isListen(bool value);
    void isDoubt(bool value);

private:
    void Trigger(const char* name);
};
