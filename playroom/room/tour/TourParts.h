#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/VirtualCamera.h"

namespace engine {
class RectTransform;
}

namespace Zerezore3V {

class Zerezore3VTutorial;

// The tour's inventory cell: its item follows the finger and, let go, tells the tour whether
// it came down over the room's drop area.
class TourInventoryItem : public engine::MonoBehaviour,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    engine::Ref<Zerezore3VTutorial> tutorial;
    engine::Ref<engine::RectTransform> dropArea;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void Follow(const engine::PointerEventData& eventData);
};

// The tour's own camera is the live one while the child may pan it in step 2.
class TourPanCamera : public engine::MonoBehaviour {
public:
    static constexpr int kLivePriority = 30;

    engine::Ref<Zerezore3VTutorial> tutorial;
    engine::Ref<engine::VirtualCamera> cam;

protected:
    void Update() override;
};

} // namespace Zerezore3V
