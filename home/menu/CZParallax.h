#pragma once
#include "foundation/ui/CZParallax.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
}

namespace PPD {

// The menu's endless background strip, measured by its UI rectangle: it
// slides left at ParallaxSpeed / 10 units per second (the shared GlobalSpeed
// plays no part) with a copy of itself one width to its right, and jumps by
// its width whenever it has left that span on either side.
class CZParallax : public ::CZParallax {
public:
    engine::Ref<engine::RectTransform> rect;

    // The full size of the object's collider (twice its extents); raises
    // std::logic_error without one.
    engine::Vector3 GetBounds() const;

protected:
    void Start() override;
    void Update() override;
};

} // namespace PPD
