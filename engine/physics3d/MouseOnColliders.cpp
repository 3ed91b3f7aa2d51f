/*
 * Turns the pointer state of each frame into IMouseHandler calls on the object under the pointer.
 * Update compares that object with over_ for exit and enter, then uses pressed_, set at the press,
 * to direct drag and release. The state therefore has to last from frame to frame, which the
 * single persistent sender made by Ensure provides.
 */
#include "engine/physics3d/MouseOnColliders.h"
#include "engine/physics3d/ObjectUnderPointer.h"

#include "engine/app/Input.h"
#include "engine/physics3d/SendToHandlers.h"

namespace engine {
namespace {

Ref<MouseOnColliders> sender;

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

    GameObject* now = ObjectUnderPointer(point);
    if (now != over_.get()) {
        Tell(over_.get(), [](IMouseHandler& h) { h.OnMouseExit(); });
        over_ = now;
        Tell(now, [](IMouseHandler& h) { h.OnMouseEnter(); });
    }
    // The press frame sends down without a drag, because held is tested in the else branch.
    if (down) {
        pressed_ = now;
        Tell(now, [](IMouseHandler& h) { h.OnMouseDown(); });
    } else if (held) {
        Tell(pressed_.get(), [](IMouseHandler& h) { h.OnMouseDrag(); });
    }
    if (up && pressed_) {
        GameObject* pressed = pressed_.get();
        // Cleared before the handlers run, so the press is already over when they are called.
        pressed_.reset();
        Tell(pressed, [](IMouseHandler& h) { h.OnMouseUp(); });
        if (pressed == now) Tell(pressed, [](IMouseHandler& h) { h.OnMouseUpAsButton(); });
    }
}

} // namespace engine
