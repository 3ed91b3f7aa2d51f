/*
 * Tabs register with their group and pass pointer events to it, and the group keeps the selection.
 * Clicks, SetSelectIndex and the automatic first choice all go through OnTabSelected, which
 * updates the buttons, then the pages, then the listeners. A tab's place in tabButtons decides
 * which page it shows.
 */
#include "foundation/ui/TabGroup.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Quor::TabSystem {

void TabButton::Start() {
    if (tabGroup) tabGroup->Subscribe(this);
}

void TabButton::OnPointerClick(engine::PointerEventData&) {
    if (tabGroup) tabGroup->OnTabSelected(this);
}

void TabButton::OnPointerEnter(engine::PointerEventData&) {
    if (tabGroup) tabGroup->OnTabEnter(this);
}

void TabButton::OnPointerExit(engine::PointerEventData&) {
    if (tabGroup) tabGroup->OnTabExit(this);
}

void TabButton::Select() { onTabSelected.Invoke(); }

void TabButton::Deselect() { onTabDeselected.Invoke(); }

int TabGroup::TabIndex() const {
    if (!selectedTab) return -1;
    auto it = std::find(tabButtons.begin(), tabButtons.end(), selectedTab);
    return it == tabButtons.end() ? -1 : static_cast<int>(it - tabButtons.begin());
}

void TabGroup::SetSelectIndex(int i) {
    const int count = static_cast<int>(tabButtons.size());
    if (i < 0 || i >= count)
        throw std::out_of_range("TabGroup::SetSelectIndex: " + std::to_string(i) + " is outside 0.." +
                                std::to_string(count - 1));
    TabButton* chosen = tabButtons[0].get();
    // With four tabs and i = 1, an inactive tab 1 and an active tab 2 select tab 2. If tabs 1 to 3
    // are all inactive, tab 0 is taken without checking its own state.
    for (int k = i; k < count; ++k) {
        if (tabButtons[k] && tabButtons[k]->isActiveAndEnabled()) {
            chosen = tabButtons[k].get();
            break;
        }
    }
    OnTabSelected(chosen);
}

void TabGroup::Subscribe(TabButton* button) {
    // A tab already listed in the scene keeps its position and is not added twice.
    if (std::find(tabButtons.begin(), tabButtons.end(), button) == tabButtons.end()) tabButtons.emplace_back(button);
}

void TabGroup::OnTabEnter(TabButton*) {}

void TabGroup::OnTabExit(TabButton*) {}

void TabGroup::OnTabSelected(TabButton* button) {
    // Choosing the selected tab again raises no events.
    if (button == selectedTab.get()) return;
    if (selectedTab) selectedTab->Deselect();
    // Deselect handlers still see the old tab in selectedTab, while Select handlers already see
    // the new one.
    selectedTab = button;
    if (button) button->Select();
    // A null or unlisted button gives -1, which hides every page and is passed on to the
    // listeners.
    const int index = TabIndex();
    for (int k = 0; k < static_cast<int>(objectsToSwap.size()); ++k)
        if (objectsToSwap[k]) objectsToSwap[k]->SetActive(k == index);
    onSelectedIndex.Invoke(index);
}

void TabGroup::Start() {
    // Tabs that join through Subscribe count here only if their own Start has already run.
    if (autoSelect && !selectedTab && !tabButtons.empty()) OnTabSelected(tabButtons.front().get());
}

} // namespace Quor::TabSystem
