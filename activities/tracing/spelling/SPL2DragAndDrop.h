#pragma once
#include "activities/tracing/spelling/SPL2GameData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
class Text;
} // namespace engine

// One letter tile of the runner: dragged in canvas units, back to where it
// started unless a slot took it.
class SPL2DragAndDrop : public engine::MonoBehaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    SPL2Shape shapeName = SPL2Shape::Circle;
    bool isDrop = false;
    // Set on the template.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Vector2 startTransform;

    engine::Text* WordText() const { return text.get(); }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};
