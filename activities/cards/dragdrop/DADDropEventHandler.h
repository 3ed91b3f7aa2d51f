#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/EventTrigger.h"

#include <cstdint>

class DADGameManager;

// A container of the drag-and-drop board: on the visible copy it keeps the
// picture and sound shown, on the hit area it tells the manager that the
// pointer of a held card came over it or left it.
class DADDropEventHandler : public engine::EventTrigger {
public:
    std::int32_t DropIndex = 0;          // the container's match key
    std::int32_t ItemIdex = 0;           // the container's position
    std::int32_t imageIndex = 0;         // the picture shown
    std::int32_t soundIndex = 0;         // correct cards received so far
    engine::Ref<DADGameManager> manager; // the board's manager, which made the container

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
};
