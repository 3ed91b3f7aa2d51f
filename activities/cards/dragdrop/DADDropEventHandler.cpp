/*
 * Relays the pointer to the board's manager while a card is dragged: entering records the
 * container and lights its outline, leaving lowers the flag and the outline.
 */
#include "activities/cards/dragdrop/DADDropEventHandler.h"
#include "activities/cards/dragdrop/DADGameManager.h"

#include "engine/ui/Shadow.h"

void DADDropEventHandler::OnPointerEnter(engine::PointerEventData& eventData) {
    engine::EventTrigger::OnPointerEnter(eventData);
    if (!manager || !manager->isDraging) return;
    manager->IsEnterDropArea = true;
    manager->currentDropIndex = DropIndex;
    manager->CurrentItemIndex = ItemIdex;
    const auto found = manager->outlineDict.find(ItemIdex);
    manager->outline = found != manager->outlineDict.end() ? found->second : engine::Ref<engine::Outline>();
    if (manager->outline) manager->outline->enabled(true);
}

void DADDropEventHandler::OnPointerExit(engine::PointerEventData& eventData) {
    engine::EventTrigger::OnPointerExit(eventData);
    if (!manager || !manager->isDraging) return;
    // The two indices stay as they were, so NextDropImageIndex can still read CurrentItemIndex
    // afterwards.
    manager->IsEnterDropArea = false;
    if (manager->outline) manager->outline->enabled(false);
}
