/*
 * Gates pointer handling for room objects behind one test and turns a drag into a velocity on the
 * physics body, which then chases the drag position.
 */
#include "playroom/room/Object3D.h"

#include "playroom/room/GameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Zerezore3V {

void Object3D::Awake() {
    Dragable3D::Awake();
    itemRigidBody = GetComponent<engine::Rigidbody>();
}

bool Object3D::Dragable() const {
    return direction == OverDirection::None &&
           !(GameController::IsLive() && GameController::Instance()->IsBlockingCamera());
}

void Object3D::OnMouseDown() {
    if (Dragable()) Dragable3D::OnMouseDown();
}

void Object3D::OnMouseDrag() {
    if (!Dragable()) return;
    Dragable3D::OnMouseDrag();
    if (isOverUi || !isDragging || !itemRigidBody || isStatic) return;
    // The velocity grows with the remaining gap: 2 units away gives a speed of 10, falling to zero
    // on arrival.
    itemRigidBody->velocity((dragPosition - transform()->position()) * PullFactor);
}

void Object3D::OnMouseUp() {
    if (Dragable()) Dragable3D::OnMouseUp();
}

} // namespace Zerezore3V
