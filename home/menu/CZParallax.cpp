/*
 * Scrolls a background strip without a visible end: Start adds a child copy and records the width
 * and starting position, and Update moves the object and wraps it around that start. Because the
 * copy is a child, moving this object carries both.
 */
#include "home/menu/CZParallax.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Collider.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace PPD {

void CZParallax::Start() {
    if (stripTemplate) {
        engine::GameObject* copy = engine::Object::Instantiate(stripTemplate, transform());
        // A copy that kept this component would run its own Start and could spawn a further copy,
        // so it is removed at once, before that can happen.
        if (auto* own = copy->GetComponent<::CZParallax>()) engine::Object::DestroyImmediate(own);
        _clone = copy;
    }
    rect = dynamic_cast<engine::RectTransform*>(transform());
    _width = rect ? rect->sizeDelta().x : 0.0f;
    _initialPosition = transform()->localPosition();
    if (_clone) _clone->transform()->localPosition({transform()->localPosition().x + _width, 0.0f, 0.0f});
}

void CZParallax::Update() {
    _movement = engine::Vector3{-1.0f, 0.0f, 0.0f} * (ParallaxSpeed / 10.0f) * engine::Time::deltaTime();
    transform()->Translate(_movement);
    const float x = transform()->localPosition().x;
    // With width 1000 and start 0, reaching -1001 jumps to -1. The other branch serves a negative
    // ParallaxSpeed, which moves the strip right.
    if (_initialPosition.x > x + _width) {
        transform()->Translate({_width, 0.0f, 0.0f});
    } else if (x > _initialPosition.x) {
        transform()->Translate({-_width, 0.0f, 0.0f});
    }
}

engine::Vector3 CZParallax::GetBounds() const {
    const auto* collider = GetComponent<engine::Collider>();
    if (collider == nullptr)
        throw std::logic_error("The PoolableObject " + gameObject()->name() +
                               " is set as having Collider based bounds but no Collider component can be found.");
    return collider->bounds().extents() * 2.0f;
}

} // namespace PPD
