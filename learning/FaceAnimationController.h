#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/components/Animator.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <optional>
#include <string>

namespace FaceAnimation {

// The faces of a character; its animator has a trigger of each name.
enum class FaceStateKey : std::int32_t {
    Idle = 0,
    Yawn = 1,
    Excellent = 2,
    Good = 3,
    Great = 4,
    Listen = 5,
    TryAgain = 6,
    ThumbUp = 7,
    Speak = 8,
    LookLeft = 9,
    PointThisOne = 10,
};
ENGINE_ENUM_NAMES(FaceStateKey, {FaceStateKey::Idle, "Idle"}, {FaceStateKey::Yawn, "Yawn"},
                  {FaceStateKey::Excellent, "Excellent"}, {FaceStateKey::Good, "Good"}, {FaceStateKey::Great, "Great"},
                  {FaceStateKey::Listen, "Listen"}, {FaceStateKey::TryAgain, "TryAgain"},
                  {FaceStateKey::ThumbUp, "ThumbUp"}, {FaceStateKey::Speak, "Speak"},
                  {FaceStateKey::LookLeft, "LookLeft"}, {FaceStateKey::PointThisOne, "PointThisOne"})

// Drives the face states of a character's animator. A looping face holds
// while the integer parameter named by `state` carries its number.
class FaceAnimationController : public engine::MonoBehaviour {
public:
    // Nothing when the face shows already; otherwise resets the animator and
    // fires the face's trigger, looping it when asked.
    void PlayState(FaceStateKey face, bool isLoop);
    // Ends a looping face; the current face is kept.
    void QuitLoop();
    // Resets the animator to its defaults; the current face is kept.
    void Reset();
    // Counts the face as idle without touching the animator.
    void CurrentIdle() { currentState = FaceStateKey::Idle; }

    engine::Ref<engine::Animator> m_Animator;  // set in the scene
    std::optional<FaceStateKey> currentState;
    std::string state = "State";

protected:
    void Start() override { currentState.reset(); }
};

} // namespace FaceAnimation
