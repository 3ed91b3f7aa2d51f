#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Zerezore3V {

// The anchor the zoomed-out camera follows: its own object, moved along x to the
// selected character.
class ZoomInOutZerezore3V : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> follow;

    engine::GameObject* Follow() const { return follow.get(); }
    // The anchor at the selected character's x, keeping its own y and z.
    void SetFollowToCharacter();
};

} // namespace Zerezore3V
