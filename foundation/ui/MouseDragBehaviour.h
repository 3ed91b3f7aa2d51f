#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

// Drags its UI rectangle with the pointer, never letting a corner leave the screen.
class MouseDragBehaviour : public engine::MonoBehaviour,
                           public engine::IDragHandler,
                           public engine::IBeginDragHandler,
                           public engine::IEndDragHandler {
public:
    engine::Vector2 lastMousePosition;

    // Moves by the pointer's movement since the last event; a move that would
    // take a corner off the screen is undone.
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

// Turns the target about the world's vertical axis as the pointer moves
// sideways, one degree per pixel.
class DragRotation : public engine::MonoBehaviour, public engine::IDragHandler {
public:
    engine::Ref<engine::Transform> target;

    void OnDrag(engine::PointerEventData& eventData) override;
};
