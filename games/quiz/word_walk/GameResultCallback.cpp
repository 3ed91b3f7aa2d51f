#include "games/quiz/word_walk/GameResultCallback.h"
#include "games/quiz/word_walk/AnimationEvent.h"
#include "games/quiz/word_walk/MovementController.h"

#include "engine/media/components/Animator.h"

namespace WordWalk {

void GameResultCallback::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int32_t) {
    // The model's relay knows the controller once the model is shown on the track.
    if (auto* relay = animator.GetComponent<AnimationEvent>(); relay && relay->mc) relay->mc->OnResultAnimationEnd();
}

} // namespace WordWalk
