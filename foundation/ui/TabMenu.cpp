/*
 * Reaches the buttons by their enum value, which is their position in buttonList; a position
 * beyond the list throws std::out_of_range.
 */
#include "foundation/ui/TabMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

engine::Button* TabMenu::GetButton(BUTTONNAME btn) const { return buttonList.at(static_cast<size_t>(btn)).get(); }

void TabMenu::VisibleButton(BUTTONNAME btn, bool isVisibla) {
    // The button must carry a CanvasGroup. Its object stays active here, unlike in ActiveButton.
    auto* group = GetButton(btn)->GetComponent<engine::CanvasGroup>();
    group->alpha(isVisibla ? 1.0f : 0.0f);
    group->blocksRaycasts(isVisibla);
}

void TabMenu::ActiveButton(BUTTONNAME btn, bool isActive) { GetButton(btn)->gameObject()->SetActive(isActive); }
