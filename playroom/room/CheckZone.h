#pragma once
#include "foundation/core/Singleton.h"

#include "engine/math/Vector3.h"
#include "engine/physics3d/Collider.h"

#include <vector>

// The room's zone test: whether a point stands inside one of a set of box zones, faces
// included. The warp's passage, the zoom control and the room's playground zones ask it.
class CheckZone : public Singleton<CheckZone> {
public:
    // False for no zones; otherwise true at the first zone, in order, whose bounds hold the
    // position. A destroyed zone counts as absent.
    bool IsOnZone(engine::Vector3 position, const std::vector<engine::Ref<engine::Collider>>& zones) const;

    // The shared test, or false when the application is quitting and no instance is handed out.
    static bool OnAnyZone(engine::Vector3 position, const std::vector<engine::Ref<engine::Collider>>& zones);
};
