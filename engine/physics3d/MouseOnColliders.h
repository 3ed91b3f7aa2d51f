#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {

// Behaviours implement this to hear of the pointer on their object's
// colliders (or, for a body's colliders, on the body's object), seen through
// the main camera: enter and exit as the pointer comes onto the object and
// leaves it, down when the primary button or the first touch presses on it,
// drag every frame after that while held, up at the release of that press
// wherever the pointer is, and up-as-button when released over the same object.
class IMouseHandler {
public:
    virtual ~IMouseHandler() = default;
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
};

// Sends the IMouseHandler messages once per frame from Input. The physics
// world makes one, on an object of the persistent scene, when the first
// collider enters it.
class MouseOnColliders : public MonoBehaviour {
public:
    // Makes the sender for the current engine unless there is one.
    static void Ensure();

protected:
    void Update() override;

private:
    Ref<GameObject> over_;
    Ref<GameObject> pressed_;
};

} // namespace engine
