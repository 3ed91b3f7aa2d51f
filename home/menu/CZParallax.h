#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace PPD {

// The menu's endless background strip: it slides left at ParallaxSpeed / 10
// units per second with a copy of itself one width to its right, and jumps by
// its width whenever it has left that span, so the two tile without end.
class CZParallax : public engine::MonoBehaviour {
public:
    float ParallaxSpeed = 0.0f;
    // The template the strip is made from, for its copy; set by the builder
    // (objects are copied through their templates).
    engine::ObjectTemplate stripTemplate;
    engine::Ref<engine::GameObject> _clone;
    engine::Vector3 _movement{};
    engine::Vector3 _initialPosition{};
    float _width = 0.0f;
    engine::Ref<engine::RectTransform> rect;

    // The full size of the object's collider (twice its extents); raises
    // std::logic_error without one.
    engine::Vector3 GetBounds() const;

protected:
    void Start() override;
    void Update() override;
};

} // namespace PPD
