#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/components/Animator.h"

#include <functional>
#include <string>

// The sub character of the repeat-after-me game, Frillo: repeats each word,
// listens while the child speaks and reacts to the score.
class TalkGameSubCharacterTalk : public engine::MonoBehaviour {
public:
    static constexpr int kPitch = 30;
    // The parent turns toward the speak button while listening.
    static constexpr float kListenTurn = -30.0f;

    engine::Ref<engine::Animator> animator;

    void Talk(const std::string& text, std::function<void()> then);
    void PlayAnimationIdle() { Fire("idle"); }
    void PlayAnimationHappy() { Fire("happy"); }
    void PlayAnimationInCorrect() { Fire("inCorrect"); }
    void PlayAnimationListen();
    void ResetPosition();

private:
    void Fire(const char* trigger) {
        if (animator) animator->SetTrigger(trigger);
    }
};
