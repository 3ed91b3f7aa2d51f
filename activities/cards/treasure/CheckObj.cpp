/*
 * Counts the found treasures of one background page and marks the page clear when the count
 * reaches the number of its treasures.
 */
#include "activities/cards/treasure/CheckObj.h"
#include "activities/cards/treasure/Treasure.h"

#include "engine/core/GameObject.h"

void CheckObj::CheckClickObj(const std::vector<engine::Ref<engine::GameObject>>& bglist, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= bglist.size() || !bglist[index]) return;
    auto* page = bglist[index]->GetComponent<CheckObj>();
    if (!page) return;
    for (const engine::Ref<Treasure>& treasure : page->childObj) {
        // IsCheck marks a find as counted, so repeated calls add nothing.
        if (!treasure || !treasure->clicked || treasure->IsCheck) continue;
        ++page->countOfClicked;
        treasure->IsCheck = true;
    }
    // A page without treasures is clear at its first check, as 0 equals 0.
    if (page->countOfClicked == static_cast<std::int32_t>(page->childObj.size())) page->IsClear = true;
}
