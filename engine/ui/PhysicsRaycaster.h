#pragma once
#include "engine/ui/BaseRaycaster.h"

#include <cstdint>

namespace engine {

// Finds the 3D colliders under a pointer for the event system, through the
// camera on its object (else the main camera), so that pointer handlers on
// scene objects get their events as handlers on UI do. Hits come nearest
// first; each names the hit collider's object.
class PhysicsRaycaster : public BaseRaycaster {
public:
    // Layers the rays consider, together with the camera's culling mask.
    int32_t eventMask() const { return eventMask_; }
    void eventMask(int32_t value) { eventMask_ = value; }
    // The camera's culling mask narrowed by the event mask.
    int32_t finalEventMask() const;

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    Camera* eventCamera() const override;

private:
    int32_t eventMask_ = -1;
};

} // namespace engine
