/*
 * Turns closet events into animator triggers; without an Animator on the same object every request
 * is ignored.
 */
#include "playroom/room/closet/CharacterAnimationClosetRoom.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"

namespace Assets::ClosetRoom {

void CharacterAnimationClosetRoom::Awake() { anim = gameObject()->GetComponent<engine::Animator>(); }

void CharacterAnimationClosetRoom::AnimationSelect() {
    if (anim) anim->SetTrigger("Select");
}

void CharacterAnimationClosetRoom::AnimationLookPos(AnimPos pos) {
    // The enum's number is part of the trigger name: AnimPos::Top is 3, so it fires "Action3".
    if (anim) anim->SetTrigger("Action" + std::to_string(static_cast<int>(pos)));
}

// A joint not named here, the empty one included, gives the middle look, "Action1".
void CharacterAnimationClosetRoom::AnimationLookJoint(const std::string& joint) {
    if (joint == "Head" || joint == "Eye" || joint == "Ribbon") return AnimationLookPos(AnimPos::Top);
    if (joint == "Shoe") return AnimationLookPos(AnimPos::Bot);
    AnimationLookPos(AnimPos::Mid);
}

} // namespace Assets::ClosetRoom
