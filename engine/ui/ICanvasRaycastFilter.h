#pragma once
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

// A component that can refuse a hit on its object's graphics and on those of
// its descendants (canvas groups, masks). Graphic::Raycast asks every filter
// from the graphic up to its sorting canvas.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

} // namespace engine
