#pragma once
#include "games/maze/arrow_path/SpPlayers.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// What one driving character plays and says.
struct RDCharacterLook {
    const char* happyState;
    const char* crashState;
    const char* idleState; // none: the idle loop never starts by itself
    const char* ouchSound;
    const char* screamSound;
    const char* happySound;
};

// A driving character's reactions through the characters' animation
// interface; with an idle state it plays it now and then (first after 1 to 4 s,
// then every 4 to 7 s) unless a reaction is playing.
class RDCharacterAnim : public engine::MonoBehaviour, public ArrowPath::IPlayerAnim {
public:
    static constexpr float kVolume = 0.5f;
    static constexpr float kUnscale = 2.0f;
    static constexpr float kSettle = 1.0f;

    engine::Ref<engine::Animator> anim;
    bool isPlayAnimation = false;

    void HappyAnim() override;
    void CrashAnim() override;
    void SmokeAnim() override {}
    void ScaleAnim() override;
    void DisScaleAnim() override;
    void SoundEngine() override {}
    void SoundCrash() override {}
    void SoundOutofGround() override {}
    void SoundHappy() override {}
    void SoundOuch() override;
    void SoundScream() override;
    float GetTimeSoundHappy() override;

    void SetIsPlayAnimetion() { isPlayAnimation = false; }
    void PlayAnim();
    void ActivateAnimate();

protected:
    explicit RDCharacterAnim(const RDCharacterLook& look) : look_(look) {}
    void Start() override;

private:
    void Play(const char* state);

    const RDCharacterLook& look_;
};

class RDPiraAnim : public RDCharacterAnim {
public:
    RDPiraAnim();
};

class RDDovoAnim : public RDCharacterAnim {
public:
    RDDovoAnim();
};

class RDOmblyAnim : public RDCharacterAnim {
public:
    RDOmblyAnim();
};
