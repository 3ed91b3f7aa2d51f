#pragma once
#include "playroom/room/UnpickableItem3D.h"

namespace Zerezore3V {

// A fixed item whose own animation runs with its user's: at the station both animators play
// the station's key on the item's animation set, and each loop's end draws the next variant
// for both. With disableAfterPick the item loses its collider and gravity during a use.
class Unpickable3DAnimateTogether : public UnpickableItem3D {
public:
    bool disableAfterPick = false;

    std::string Pick(CharacterBehaviour& character) override;
    engine::Vector3 Unpick(CharacterBehaviour& character) override;
    // Raised by the end of the item's clip.
    void OnAnimationEnd();

protected:
    void Start() override;

private:
    // The collider and, with a body, gravity on or off.
    void EnablePhysics(bool enable);

    engine::Ref<engine::Collider> itemCollider;
};

} // namespace Zerezore3V
