/*
 * Adds the item's own animation to the base use: the base class takes and frees the station, and
 * this class plays that station's key on the item with the same blend value as the character.
 */
#include "playroom/room/Unpickable3DAnimateTogether.h"

#include "foundation/utility/HelperExtension.h"
#include "playroom/room/CharacterBehaviour.h"

#include "engine/physics3d/Rigidbody.h"

namespace Zerezore3V {

void Unpickable3DAnimateTogether::Start() { itemCollider = GetComponent<engine::Collider>(); }

void Unpickable3DAnimateTogether::EnablePhysics(bool enable) {
    if (itemCollider) itemCollider->enabled(enable);
    if (itemRigidBody) itemRigidBody->useGravity(enable);
}

std::string Unpickable3DAnimateTogether::Pick(CharacterBehaviour& character) {
    // The base call comes first, because it assigns the station that StationOf finds below.
    const std::string key = UnpickableItem3D::Pick(character);
    EnablePhysics(!disableAfterPick);
    if (!characterAnimators) return key;
    const float blend = SwapAnimator(character);
    if (StationData* station = StationOf(character)) {
        itemControl.Play(station->animationKey, true);
        itemControl.SetFloat(BlendKey, blend);
    }
    return key;
}

engine::Vector3 Unpickable3DAnimateTogether::Unpick(CharacterBehaviour& character) {
    EnablePhysics(true);
    // Must run before the base Unpick, which frees the station; afterwards its key could no longer
    // be found.
    if (StationData* station = StationOf(character)) itemControl.Play(station->animationKey, false);
    const engine::Vector3 point = UnpickableItem3D::Unpick(character);
    SwapBackAnimator(character);
    return point;
}

void Unpickable3DAnimateTogether::OnAnimationEnd() {
    // One draw serves both animators, so item and character stay on the same variant.
    const float blend = HelperExtension::RandBlendTreeValue(animationAmount);
    itemControl.SetFloat(BlendKey, blend);
    characterControl.SetFloat(BlendKey, blend);
}

} // namespace Zerezore3V
