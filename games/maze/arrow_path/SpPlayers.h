#pragma once
#include "games/maze/arrow_path/RepeatingTimer.h"

#include "engine/core/Ref.h"
#include "engine/media/components/AnimationEventReceiver.h"

#include <memory>

namespace engine {
class Animator;
class AudioClip;
} // namespace engine

namespace ArrowPath {

// What the path games ask of a character's vehicle: its animations and its voices.
class IPlayerAnim {
public:
    virtual ~IPlayerAnim() = default;
    virtual void HappyAnim() = 0;
    virtual void CrashAnim() = 0;
    virtual void SmokeAnim() = 0;
    virtual void ScaleAnim() = 0;
    virtual void DisScaleAnim() = 0;
    virtual void SoundEngine() = 0;
    virtual void SoundCrash() = 0;
    virtual void SoundOutofGround() = 0;
    virtual void SoundHappy() = 0;
    virtual void SoundOuch() = 0;
    virtual void SoundScream() = 0;
    // The happy sound's length in seconds.
    virtual float GetTimeSoundHappy() = 0;
};

// What a vehicle says and plays, by character.
struct VehicleLook {
    const char* happyState; // none: a trigger instead
    const char* happyTrigger;
    const char* crashState;
    const char* crashTrigger;
    const char* idleState; // none: no idle timer
    const char* happySound;
    const char* ouchSound;
    bool grows; // the scale animation
};

// A vehicle of one character; the three differ only in their look. A character
// with an idle state plays it now and then (first after 1 to 4 s, then every 4
// to 7 s) unless another animation plays, whose end clears the flag.
class SpPlayerVehicle : public RepeatingTimer, public IPlayerAnim, public engine::AnimationEventReceiver {
public:
    static constexpr const char* kSmokeState = "smoke";

    engine::Ref<engine::Animator> anim;      // the character's, taken at start
    engine::Ref<engine::Animator> animSmoke; // the exhaust smoke's, set on the template
    bool isPlayAnimation = false;
    std::shared_ptr<engine::AudioClip> outOfGroundSound; // played by Dovo's only

    void HappyAnim() override;
    void CrashAnim() override;
    void SmokeAnim() override;
    void ScaleAnim() override;
    void DisScaleAnim() override {}
    void SoundEngine() override {}
    void SoundCrash() override;
    void SoundOutofGround() override;
    void SoundHappy() override;
    void SoundOuch() override;
    void SoundScream() override {}
    float GetTimeSoundHappy() override;

    // The end of the happy, crash and scale animations.
    void SetIsPlayAnimetion() { isPlayAnimation = false; }

protected:
    explicit SpPlayerVehicle(const VehicleLook& look);
    void Start() override;
    // The idle state, unless another animation plays.
    void PlayAnimItem() override;

private:
    void Animate(const char* state, const char* trigger);

    const VehicleLook& look_;
};

// Dovo's car of the forest.
class SpPlayerDovo : public SpPlayerVehicle {
public:
    SpPlayerDovo();
};

// Frillo's motorbike of the desert: triggers, no idle timer.
class SpPlayerFrillo : public SpPlayerVehicle {
public:
    SpPlayerFrillo();
};

// Pira's boat of the sea.
class SpPlayerPira : public SpPlayerVehicle {
public:
    SpPlayerPira();
};

} // namespace ArrowPath
