/*
 * Turns a click on one of three buttons into a stored level and a switch to the name page, and
 * notifies analytics on each show.
 */
#include "account/onboarding/LevelPage.h"

#include "account/BoardingManager.h"
#include "backend/analytics/AnalyticsManager.h"

#include "engine/ui/Button.h"

namespace Onboarding {

void LevelPage::Start() {
    const engine::Ref<engine::Button> buttons[] = {choiceI, choiceII, choiceIII};
    // The level is captured by value, so choiceII still passes 1 after the loop has ended.
    for (int32_t level = 0; level < 3; ++level) OnClick(buttons[level].get(), [this, level] { SetChoice(level); });
}

void LevelPage::Show() {
    PageBehaviour::Show();
    AnalyticsManager::Instance()->DefineLevel();
}

void LevelPage::SetChoice(int32_t i) {
    Choice = i;
    BoardingManager::Instance()->SwitchPage(Page::NamePage);
}

} // namespace Onboarding
