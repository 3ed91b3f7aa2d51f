#pragma once
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/physics3d/BoxCollider.h"

#include <array>

namespace engine {
class Transform;
} // namespace engine

namespace Zerezore3V {

// Picking a character up with a finger, carrying it over the room and letting it go: a press
// held on its body for a tenth of a second lifts it, it hangs half a unit above the ground
// under the finger (in front of a wall-like item, on top of a table-like one, which lights
// up), and when let go it is thrown three units along its last step to a free cell of the
// room's grid and falls there; standing, it rests on the highest fixed item under it. Its
// character forwards the pointer and calls Loop every frame; what happens is told through
// OnDragEvent: the start (direction up, step 0, no object), every move (direction (d, 0, 0)
// with d in −1..1, the item under it) and the drop (direction down, the grid rows between the
// start and the landing cell, the item under it).
class CharacterControlPosition {
public:
    enum class CharacterElement { None = 0, Head = 1, Body = 2 };

    // A drag ends by itself when no drag call came for this long.
    static constexpr float CheckDraggingDuration = 0.2f;
    static constexpr float RaycastDistance = 1000.0f;
    // The highest a character ever stands.
    static constexpr float MaxHeight = 100.0f;
    // How far a released character is thrown along its last step.
    static constexpr float ThrowDistance = 3.0f;

    const float DefaultMinPositionZ = -7.0f;
    float PickupHeight = 0.5f;
    float ItemBoundWidth = 4.0f;
    float WallBoundWidth = 1.0f;
    float CellSize = 1.0f;
    float HoldingDuration = 0.1f;
    float DragingSensitive = 1.2f;
    float FalldownDuration = 0.3f;
    float GroundMaxHeight = 0.1f;

    engine::Event<engine::Vector3, int, engine::GameObject*> OnDragEvent;

    void Init(engine::Transform* character, engine::BoxCollider* body);

    // The pointer as the character forwards it: the press (false when refused), a drag step
    // every frame it is held (true once it moved the body) and the release.
    bool OnMouseDown();
    bool OnMouseDrag();
    void OnMouseUp();
    // What the pointer is over: a capsule is a head, a box a body.
    CharacterElement GetElement() const;
    // Releases an abandoned drag; otherwise lets the character fall to its landing point.
    void Loop();
    // At the position at once, facing the camera's side.
    void MoveTo(engine::Vector3 position);
    void LookAtCamera();
    // Where the character rests: its own x and z, on the highest fixed item under its body's
    // corners or at height 0.
    engine::Vector3 CalculatePostionFromRaycast();

    bool IsDragging() const { return isDragBody; }
    bool IsDragAble() const { return isDragable; }
    void IsDragAble(bool value) { isDragable = value; }
    void DropPosition(engine::Vector3 value) { dropPosition = value; }
    engine::Vector3 DropPosition() const { return dropPosition; }
    void DropRotationTarget(engine::Vector3 value) { dropRotationTarget = value; }
    engine::GameObject* OverObject() const { return overObject.get(); }

private:
    // Places the carried character by the items around it, `ground` the point under the finger.
    void ModifyPosition(engine::Vector3 ground);
    void LookAtTarget();

    engine::Vector3 dragPosition;
    engine::Vector3 previousPosition;
    engine::Vector3 dropRotationTarget;
    engine::Vector3 dropPosition;
    bool isDragBody = false;
    engine::Ref<engine::GameObject> overObject;
    engine::Ref<engine::Transform> charTransform;
    float holdingTime = 0.0f;
    engine::Vector3 offsetFromGround;
    engine::Ref<engine::BoxCollider> bodyCollider;
    std::array<engine::Vector3, 4> checkPoints{};
    engine::Vector2Int startIndex;
    float dragDuration = 0.0f;
    bool isDragable = true;
};

} // namespace Zerezore3V
