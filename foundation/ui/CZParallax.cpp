/*
 * Scrolls a strip left by moving its own transform, with a copy as its child so that both travel
 * together. Start measures the width, records the starting position and places the copy; Update
 * then moves and wraps the strip. Until Start has finished, ready_ keeps Update idle, and a strip
 * without a collider stays that way.
 */
#include "foundation/ui/CZParallax.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/core/PerEngine.h"

bool CZParallax::MeasureWidth() {
    if (auto* collider = GetComponent<engine::Collider>()) {
        _width = collider->bounds().size().x;
        return true;
    }
    if (auto* box = GetComponent<engine::BoxCollider2D>()) {
        _width = box->bounds().size().x;
        return true;
    }
    return false;
}

void CZParallax::Start() {
    if (!MeasureWidth()) {
        engine::Debug::LogError("The PoolableObject " + gameObject()->name() +
                                " is set as having Collider based bounds but no Collider component can be found.");
        return;
    }
    _initialPosition = transform()->position();
    if (stripTemplate) {
        engine::GameObject* copy = engine::Object::Instantiate(stripTemplate);
        // A copy that kept this script would run its own Start and Update, and so move on top of
        // its parent's motion.
        if (auto* own = copy->GetComponent<CZParallax>()) engine::Object::DestroyImmediate(own);
        copy->transform()->position({_initialPosition.x + _width, _initialPosition.y, _initialPosition.z});
        copy->transform()->SetParent(transform(), true);
        _clone = copy;
    }
    ready_ = true;
}

void CZParallax::Update() {
    if (!ready_) return;
    // At ParallaxSpeed 50 and GlobalSpeed 1 the strip moves 5 units a second.
    _movement = engine::Vector3{-1.0f, 0.0f, 0.0f} * (ParallaxSpeed / 10.0f) * engine::Time::deltaTime() * GlobalSpeed;
    transform()->Translate(_movement);
    // A strip 20 wide that started at x 0 and has reached -20.5 goes to -0.5, so the overshoot is
    // kept.
    if (_initialPosition.x > transform()->position().x + _width) transform()->Translate({_width, 0.0f, 0.0f});
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics czParallaxStatics(CZParallax::GlobalSpeed);

} // namespace
