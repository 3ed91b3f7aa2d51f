#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/components/Animator.h"

// Plays the piggy bank's reward animation; the reward screen's template calls PlayAnim.
class PlayAnimPigReward : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> anim;

    void PlayAnim();

protected:
    void Start() override;
};
