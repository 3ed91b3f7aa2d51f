#include "engine/physics3d/MouseOnColliders.h"

#include "engine/app/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SendToHandlers.h"
#include "engine/graphics/Camera.h"


namespace engine {
namespace {

Ref<MouseOnColliders> sender;

// The object under the pointer: of the nearest 3D or 2D collider hit, the
// body's object when it has one, else the collider's.
GameObject* ObjectUnder(Vector2 screenPoint) {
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
            if (distance < 0.0f || distance >= nearestDistance) continue;
            if (!collider->OverlapPoint(Vector2(ray.GetPoint(distance)))) continue;
            nearestDistance = distance;
            Rigidbody2D* body = collider->attachedRigidbody();
            nearest = body ? body->gameObject() : collider->gameObject();
        }
    }
    return nearest;
}

template <typename Call>
void Tell(GameObject* go, Call&& call) {
    internal::SendToHandlers<IMouseHandler>(go, call);
}

} // namespace

void MouseOnColliders::Ensure() {
    if (sender) return;
    GameObject* go = GameObject::Create("MouseOnColliders");
    DontDestroyOnLoad(go);
    sender = go->AddComponent<MouseOnColliders>();
}

void MouseOnColliders::Update() {
    // The first touch stands for the mouse when there are touches.
    Vector2 point = Input::mousePosition();
    bool down = Input::GetMouseButtonDown(0);
    bool held = Input::GetMouseButton(0);
    bool up = Input::GetMouseButtonUp(0);
    if (Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        point = touch.position;
        const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        down = touch.phase == TouchPhase::Began;
        held = !ended;
        up = ended;
    }

    GameObject* now = ObjectUnder(point);
    if (now != over_.get()) {
        Tell(over_.get(), [](IMouseHandler& h) { h.OnMouseExit(); });
        over_ = now;
        Tell(now, [](IMouseHandler& h) { h.OnMouseEnter(); });
    }
    if (down) {
        pressed_ = now;
        Tell(now, [](IMouseHandler& h) { h.OnMouseDown(); });
    } else if (held) {
        Tell(pressed_.get(), [](IMouseHandler& h) { h.OnMouseDrag(); });
    }
    if (up && pressed_) {
        GameObject* pressed = pressed_.get();
        pressed_.reset();
        Tell(pressed, [](IMouseHandler& h) { h.OnMouseUp(); });
        if (pressed == now) Tell(pressed, [](IMouseHandler& h) { h.OnMouseUpAsButton(); });
    }
}

} // namespace engine
