#pragma once
#include "playroom/room/closet/CostumeData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Animator;
}

namespace Assets::ClosetRoom {

// The closet character's reactions: a cheer when the outfit is saved and a look at the part of
// the body a costume goes on.
class CharacterAnimationClosetRoom : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> anim;

    void AnimationSelect();
    void AnimationLookPos(AnimPos pos);
    void AnimationLookJoint(const std::string& joint);

protected:
    void Awake() override;
};

} // namespace Assets::ClosetRoom
