#pragma once
#include "playroom/room/Dragable3D.h"

#include "engine/core/Ref.h"
#include "engine/physics3d/Rigidbody.h"

#include <cstdint>

namespace Zerezore3V {

// How a character carried over an item is placed: on top of it, or held in front of it.
enum class OverDirection : std::int32_t { None = 0, Up = 1, Front = 2 };

// A draggable physical object of the room: while the camera controller does not block the
// camera and the object has no direction for carried characters, the pointer drags it, its
// physics body (unless static) pulled toward the drag position.
class Object3D : public Dragable3D {
public:
    // How strongly a dragged body is pulled toward the drag position, per unit of distance.
    static constexpr float PullFactor = 5.0f;

    OverDirection direction = OverDirection::None;
    bool isStatic = false;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

protected:
    void Awake() override;

    engine::Ref<engine::Rigidbody> itemRigidBody;

private:
    bool Dragable() const;
};

} // namespace Zerezore3V
