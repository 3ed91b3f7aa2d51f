#include "engine/physics3d/MouseOnColliders.h"

#include "engine/app/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SendToHandlers.h"
#include "engine/ui/Camera.h"


namespace engine {
namespace {

Ref<MouseOnColliders> sender;

// The object under the pointer: the hit body's, else the hit collider's.
GameObject* ObjectUnder(Vector2 screenPoint) {
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    auto hit = Physics::Raycast(ray, camera->farClipPlane(), camera->cullingMask() & Physics::DefaultRaycastLayers);
    if (!hit) return nullptr;
    if (Rigidbody* body = hit->rigidbody()) return body->gameObject();
    return hit->collider()->gameObject();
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
