/*
 * Plays the drag demonstration as a chain of timed steps: the hand appears beside a piece, waits,
 * glides to a spot beside endPosition, rests there and is hidden. SetPositionHand starts the chain
 * and PlayHand carries it on.
 */
#include "games/maze/arrow_path/SPHandTutorial.h"

#include "learning/WaitExtention.h"

#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"

namespace ArrowPath {
namespace {

// Both ends of the glide use the same offset, and z is forced to 0. A piece at (2, 1) puts the
// hand at (2.3, 0.7).
engine::Vector3 Beside(const engine::Transform& at) {
    const engine::Vector3 p = at.position();
    return {p.x + SPHandTutorial::kOffsetX, p.y + SPHandTutorial::kOffsetY, 0.0f};
}

} // namespace

void SPHandTutorial::SetPositionHand(engine::Transform& trans) {
    if (!hand) return;
    hand->transform()->position(Beside(trans));
    hand->SetActive(true);
    WaitExtention::Wait(this, kBeforePlay, [this] { PlayHand(); });
}

// Adds its own second to the one SetPositionHand waited, so the glide starts 2 s after the hand
// appears, ends at 2.75 s and the hand goes at 4.25 s.
void SPHandTutorial::PlayHand() {
    WaitExtention::Wait(this, kBeforeGlide, [this] {
        // Checked after the wait, since the references are used at that moment and not when
        // PlayHand was called.
        if (!hand || !endPosition) return;
        engine::Transform* moved = hand->transform();
        QuorTweenEctensions::TweenTranfrom(moved, Quor::Ttype::Position, EasingType::Linear, moved->position(),
                                           Beside(*endPosition), kGlide, 0.0f, engine::BindTo(this, [this] {
                                               WaitExtention::Wait(this, kShownAfter, [this] {
                                                   if (hand) hand->SetActive(false);
                                               });
                                           }));
    });
}

} // namespace ArrowPath
