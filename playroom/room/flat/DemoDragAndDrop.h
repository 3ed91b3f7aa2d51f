#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/ICollisionHandler2D.h"
#include "engine/physics3d/MouseOnColliders.h"

#include <vector>

namespace engine {
class Collider2D;
class Collision2D;
class Rigidbody2D;
class Transform;
} // namespace engine

namespace EventsAllDemension {
class EventsTriggerAll;
}

namespace PlayRoom {

class ShadowController;

// A physical object of the flat playroom that the child drags with a finger: while dragged its
// body's velocity pulls the grabbed point towards the finger, a release gives it a push, and its
// pointer, trigger and collision contacts are relayed to listeners.
class DemoDragAndDrop : public engine::MonoBehaviour, public engine::IMouseHandler, public engine::ICollisionHandler2D {
public:
    static constexpr float kReleaseForce = 100.0f;

    float force = 10.0f;
    bool isClicked = false;
    engine::Ref<engine::Rigidbody2D> m_Rigidbody;
    engine::Ref<engine::Collider2D> m_Collider;
    std::vector<engine::Ref<engine::Collider2D>> m_ColliderList;
    engine::Ref<ShadowController> m_ShadowController;
    engine::Ref<engine::Transform> m_Core;
    // Cleared at the first drag; the character's first greeting waits on it.
    bool isPlayInitEvent = true;

    engine::Event<> EndDragAction, MouseClickAction, MouseDownAction, MouseUpAction;
    engine::Event<engine::Collider2D*> TriggerEnterAction, TriggerExitAction, TriggerStayAction;
    engine::Event<const engine::Collision2D&> CollisionEnterAction, CollisionExitAction;

    // The pointer's world point minus the object's local position at the press.
    engine::Vector2 _refPosition;

    // The object's pointer relay, added when it has none.
    EventsAllDemension::EventsTriggerAll* m_EventsTrigger2D();
    bool _isDragging() const { return dragging; }
    bool Interactable() const { return interactable; }
    void Interactable(bool value) { interactable = value; }

    virtual void Init();
    virtual void UpdateDragPosition();
    virtual void UpdateMouseUpForce();
    void OnDrag();
    void OnMouseClick();
    // The collider's size in x and y.
    engine::Vector2 getBoundSize() const;
    engine::Vector3 getCorePosition() const;
    // The grabbed point: the local position plus the grab offset.
    engine::Vector2 GetOffsetPosition() const;

protected:
    void Start() override { Init(); }
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { TriggerEnterAction.Invoke(other); }
    void OnTriggerStay2D(engine::Collider2D* other) override { TriggerStayAction.Invoke(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { TriggerExitAction.Invoke(other); }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override { CollisionEnterAction.Invoke(collision); }
    void OnCollisionExit2D(const engine::Collision2D& collision) override { CollisionExitAction.Invoke(collision); }

    // The pointer's screen position seen through the main camera, in x and y.
    static engine::Vector2 PointerWorldPoint();

private:
    engine::Ref<EventsAllDemension::EventsTriggerAll> _m_EventsTrigger2D;
    bool dragging = false;
    bool interactable = true;
};

} // namespace PlayRoom
