/*
 * Plays the animations and voices of three vehicles through one class driven by a VehicleLook
 * table. Start takes the animator and starts the idle timer where the look has an idle state.
 * Animations played by state, and the scale animation, raise isPlayAnimation, which holds the idle
 * back until an event in the clip lowers it.
 */
#include "games/maze/arrow_path/SpPlayers.h"

#include "learning/RDSoundController.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/media/components/Animator.h"

namespace ArrowPath {
namespace {

// Happy and crash each have either a state or a trigger, the other being null. A vehicle keeps a
// reference to its entry, so the entry must outlive it, as these constants do.
constexpr VehicleLook kDovo{"DovoHappy", nullptr, "DovoCrash", nullptr, "DovoIDle", "YayDovo", "SoundDovoOuch", true};
constexpr VehicleLook kFrillo{nullptr, "MotorItem",       nullptr,           "MotorCrash",
                              nullptr, "SoundyeahFrillo", "SoundFrilloOuch", false};
constexpr VehicleLook kPira{"PiraHappy", nullptr, "PiraCrash", nullptr, "PiraIDle", "YayPira", "SoundPiraOuch", true};
constexpr const char* kScaleBool = "Scale";
constexpr const char* kCrashSound = "obstacle";

RDSoundController* Sounds() { return engine::Object::FindObjectOfType<RDSoundController>(); }

} // namespace

SpPlayerVehicle::SpPlayerVehicle(const VehicleLook& look) : RepeatingTimer({1, 4}, {4, 7}), look_(look) {
    // The happy, crash and scale clips end in this call.
    RegisterAnimationEvent("SetIsPlayAnimetion", [this] { SetIsPlayAnimetion(); });
}

SpPlayerDovo::SpPlayerDovo() : SpPlayerVehicle(kDovo) {}
SpPlayerFrillo::SpPlayerFrillo() : SpPlayerVehicle(kFrillo) {}
SpPlayerPira::SpPlayerPira() : SpPlayerVehicle(kPira) {}

void SpPlayerVehicle::Start() {
    anim = GetComponent<engine::Animator>();
    if (look_.idleState) ActivateAnimate();
}

void SpPlayerVehicle::PlayAnimItem() {
    if (!isPlayAnimation && anim) anim->Play(look_.idleState);
}

void SpPlayerVehicle::Animate(const char* state, const char* trigger) {
    if (!anim) return;
    // The trigger way leaves the flag alone: the look that uses it has no idle state to hold back.
    if (trigger) return anim->SetTrigger(trigger);
    isPlayAnimation = true;
    anim->Play(state);
}

void SpPlayerVehicle::HappyAnim() { Animate(look_.happyState, look_.happyTrigger); }

void SpPlayerVehicle::CrashAnim() { Animate(look_.crashState, look_.crashTrigger); }

void SpPlayerVehicle::SmokeAnim() {
    if (animSmoke) animSmoke->Play(kSmokeState);
}

void SpPlayerVehicle::ScaleAnim() {
    if (!look_.grows || !anim) return;
    isPlayAnimation = true;
    anim->SetBool(kScaleBool, true);
}

void SpPlayerVehicle::SoundCrash() {
    if (auto* sounds = Sounds()) sounds->PlaySound(kCrashSound);
}

void SpPlayerVehicle::SoundOutofGround() {
    if (SoundManager* sounds = SoundManager::Instance(); sounds && outOfGroundSound)
        sounds->PlaySound(outOfGroundSound);
}

void SpPlayerVehicle::SoundHappy() {
    if (auto* sounds = Sounds()) sounds->PlaySound(look_.happySound);
}

void SpPlayerVehicle::SoundOuch() {
    if (auto* sounds = Sounds()) sounds->PlaySound(look_.ouchSound);
}

float SpPlayerVehicle::GetTimeSoundHappy() {
    auto* sounds = Sounds();
    // The length is 0 when the scene has no sound controller.
    return sounds ? sounds->GetTimeAudio(look_.happySound) : 0.0f;
}

} // namespace ArrowPath
