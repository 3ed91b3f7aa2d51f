/*
 * Turns face changes into animator triggers, remembering the last face to skip repeats.
 */
#include "learning/FaceAnimationController.h"

namespace FaceAnimation {

void FaceAnimationController::PlayState(FaceStateKey face, bool isLoop) {
    if (currentState == face) return;
    // Rebind precedes both writes, since it would reset the trigger and integer again.
    m_Animator->Rebind();
    m_Animator->SetTrigger(engine::EnumName(face));
    if (isLoop) m_Animator->SetInteger(state, static_cast<std::int32_t>(face));
    currentState = face;
}

void FaceAnimationController::QuitLoop() { m_Animator->SetInteger(state, 0); }

void FaceAnimationController::Reset() { m_Animator->Rebind(); }

} // namespace FaceAnimation
