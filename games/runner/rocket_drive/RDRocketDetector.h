#pragma once
#include "games/runner/runner/RunnerData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ICollisionHandler2D.h"

#include <deque>

namespace ArrowPath {
class IPlayerAnim;
}

namespace engine {
class FeedbackPlayer;
class GameObject;
} // namespace engine

class RDRocketController;

// What the vehicle's contacts mean, decided on the driving character: a word
// is picked up, counted, captioned and spoken (spoken words queue up, one at a
// time); an obstacle crashes (once per kind in 3 s) and flashes the vehicle, a
// fixed one also pushes it back and takes the joystick for 1 s; a trap
// swallows the vehicle, shrinks it and brings it back 6.7 s after the shrink.
// Nothing counts once the round has ended.
class RDRocketDetector : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    static constexpr float kPickVolume = 0.3f;
    static constexpr float kCrashCoolDown = 3.0f;
    static constexpr float kHitSeconds = 1.0f;
    static constexpr float kCaptionHeight = -170.0f;
    static constexpr float kBoost = 3.0f;
    static constexpr float kShrinkSeconds = 1.0f;
    // From the end of the shrink: the fall, the return, and the trap's end after the return.
    static constexpr float kFalling = 0.2f;
    static constexpr float kReappear = 3.2f;
    static constexpr float kTrapGone = 3.5f;

    std::deque<ItemInfo> queueTTS;
    bool isSpeak = false;
    engine::Ref<RDRocketController> rdcon;
    bool isObsMovePlaySoundsfx = false;
    bool isObsPlaySoundsfx = false;
    engine::Ref<engine::GameObject> crashEff;
    engine::Ref<engine::GameObject> characterPlayer;
    engine::Ref<engine::GameObject> whirlpool;
    engine::Ref<engine::GameObject> player;
    bool isSuck = false;
    bool isDisbleFinger = false;
    engine::Ref<engine::FeedbackPlayer> eatFeedback;

    void HitObs();
    void WaitDisableObj();
    void TTSSpeak();
    void OnSpeakFinish();

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    ArrowPath::IPlayerAnim* Anim() const;
    void PickUp(engine::Collider2D* other);
    void Crash(bool& coolingDown);
    void Trap(engine::GameObject* trap);
};
