/*
 * Plays a character's animation states and sounds from a table of names chosen by the subclass.
 * Reactions raise isPlayAnimation, which makes the self-renewing idle timer skip its turns until
 * the flag is lowered again.
 */
#include "games/runner/rocket_drive/RDCharacterAnim.h"

#include "learning/RDSoundController.h"
#include "learning/WaitExtention.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"

namespace {

constexpr RDCharacterLook kPira{"PiraHappy", "PiraCrash", "PiraIDle", "SoundPiraOuch", "PiraScream", "YayPira"};
// Without an idle state PlayAnim returns before starting a timer.
constexpr RDCharacterLook kDovo{"DovoHappy", "DovoCrash", nullptr, "SoundDovoOuch", "DovoScream", "YayDovo"};
constexpr RDCharacterLook kOmbly{"OmblyHappy",     "OmblyCrash",     "OmblyIDle",
                                 "SoundOmblyOuch", "SoundOmblyOuch", "greatOmbly"};

void Say(const char* sound) {
    if (auto* sounds = RDSoundController::Instance()) sounds->PlaySound(sound, RDCharacterAnim::kVolume);
}

} // namespace

// The base keeps a reference to the look, so a look must outlive its component, as these constants
// do.
RDPiraAnim::RDPiraAnim() : RDCharacterAnim(kPira) {}
RDDovoAnim::RDDovoAnim() : RDCharacterAnim(kDovo) {}
RDOmblyAnim::RDOmblyAnim() : RDCharacterAnim(kOmbly) {}

void RDCharacterAnim::Start() {
    anim = GetComponent<engine::Animator>();
    PlayAnim();
}

void RDCharacterAnim::PlayAnim() {
    if (!look_.idleState) return;
    WaitExtention::Wait(this, static_cast<float>(engine::Random::Range(1, 5)), [this] { ActivateAnimate(); });
}

void RDCharacterAnim::ActivateAnimate() {
    // The next turn is scheduled whether or not this one plays, so the loop survives reactions.
    // Each outside call to this method or PlayAnim would start another loop beside it.
    const auto next = static_cast<float>(engine::Random::Range(4, 8));
    if (!isPlayAnimation && look_.idleState) Play(look_.idleState);
    WaitExtention::Wait(this, next, [this] { ActivateAnimate(); });
}

void RDCharacterAnim::Play(const char* state) {
    if (anim) anim->Play(state);
}

void RDCharacterAnim::HappyAnim() {
    // Nothing here lowers the flag when the state ends; SetIsPlayAnimetion or DisScaleAnim does
    // that.
    isPlayAnimation = true;
    Play(look_.happyState);
}

void RDCharacterAnim::CrashAnim() {
    isPlayAnimation = true;
    Play(look_.crashState);
}

void RDCharacterAnim::ScaleAnim() {
    isPlayAnimation = true;
    if (anim) anim->SetBool("Scale", true);
}

void RDCharacterAnim::DisScaleAnim() {
    // The scale ends 2 s after the call and idling may resume 1 s later, at 3 s.
    WaitExtention::Wait(this, kUnscale, [this] {
        if (anim) anim->SetBool("Scale", false);
        WaitExtention::Wait(this, kSettle, [this] { isPlayAnimation = false; });
    });
}

void RDCharacterAnim::SoundOuch() { Say(look_.ouchSound); }

void RDCharacterAnim::SoundScream() {
    isPlayAnimation = true;
    Say(look_.screamSound);
}

float RDCharacterAnim::GetTimeSoundHappy() {
    auto* sounds = RDSoundController::Instance();
    // Without a sound controller the length is 0, so a caller waiting for the sound does not wait.
    return sounds ? sounds->GetTimeAudio(look_.happySound) : 0.0f;
}
