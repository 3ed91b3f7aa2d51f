/*
 * Turns a pointer position into a ray through the camera and appends one result per hit to the
 * caller's list. Without a camera nothing is appended.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

Camera* PhysicsRaycaster::eventCamera() const {
    if (Camera* own = GetComponent<Camera>()) return own;
    return Camera::main();
}

int32_t PhysicsRaycaster::finalEventMask() const {
    Camera* camera = eventCamera();
    // Both masks must allow a layer: culling 0b0110 and event mask 0b0011 leave 0b0010. The
    // default of -1 has all bits set and narrows nothing.
    return camera ? camera->cullingMask() & eventMask_ : eventMask_;
}

void PhysicsRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    Camera* camera = eventCamera();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(eventData.position());
    const float reach = camera->farClipPlane() - camera->nearClipPlane();
    const auto hits = Physics::RaycastAll(ray, reach, finalEventMask());
    for (std::size_t i = 0; i < hits.size(); ++i) {
        RaycastResult result;
        result.gameObject(hits[i].collider()->gameObject());
        result.module = this;
        result.distance = hits[i].distance();
        // Numbering goes on from results already in the list: with two there, the first hit gets
        // 2.
        result.index = static_cast<float>(resultAppendList.size());
        result.worldPosition = hits[i].point();
        result.worldNormal = hits[i].normal();
        result.screenPosition = eventData.position();
        resultAppendList.push_back(result);
    }
}

} // namespace engine
