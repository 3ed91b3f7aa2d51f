/*
 * Finds the nearest object along the main camera's ray by testing 3D colliders first and then 2D
 * ones against the same shrinking distance. The limit starts at the far clip plane, so a 3D hit at
 * 5 rules out a 2D collider at 7.
 */
#include "engine/physics3d/ObjectUnderPointer.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

GameObject* ObjectUnderPointer(Vector2 screenPoint) {
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const int32_t mask = camera->cullingMask() & Physics::DefaultRaycastLayers;
    GameObject* nearest = nullptr;
    float nearestDistance = camera->farClipPlane();
    if (auto hit = Physics::Raycast(ray, nearestDistance, mask)) {
        nearestDistance = hit->distance();
        Rigidbody* body = hit->rigidbody();
        nearest = body ? body->gameObject() : hit->collider()->gameObject();
    }
    // A 2D collider lies in the plane of constant z through its object: the ray
    // meets each one at its own depth.
    if (ray.direction().z != 0.0f) {
        for (Collider2D* collider : Object::FindObjectsOfType<Collider2D>()) {
            if (!collider->enabled() || !(mask & (1 << collider->gameObject()->layer()))) continue;
            const float z = collider->transform()->position().z;
            const float distance = (z - ray.origin().z) / ray.direction().z;
            // Colliders behind the origin are skipped, and on equal distance the earlier find
            // stays.
            if (distance < 0.0f || distance >= nearestDistance) continue;
            // From origin z -10 with direction z 0.5, a collider at z 0 is met at distance 20; the
            // ray's x and y there are tested against its outline.
            if (!collider->OverlapPoint(Vector2(ray.GetPoint(distance)))) continue;
            nearestDistance = distance;
            Rigidbody2D* body = collider->attachedRigidbody();
            nearest = body ? body->gameObject() : collider->gameObject();
        }
    }
    return nearest;
}

} // namespace engine
