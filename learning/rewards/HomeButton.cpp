/*
 * Drives the skip button and the step to the next home cell. A click goes through OnSkipClick,
 * which picks between NextCell and the home scene; NextCell is static, so the repeat popup can use
 * the same step without a button.
 */
#include "learning/rewards/HomeButton.h"

#include "foundation/ui/UiSound.h"
#include "learning/ActivityManager.h"
#include "learning/HomeDataCenter.h"

#include "backend/scenes/LoadingSceneManager.h"

namespace {

void LoadHome() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

} // namespace

void HomeButton::Awake() {
    if (skipButton) {
        // Earlier listeners go first, so a click does not run an older handler as well.
        skipButton->onClick().RemoveAllListeners();
        skipButton->onClick().AddListener(this, [this] { OnSkipClick(); });
    }
    Hide();
}

void HomeButton::Show() {
    if (skipButton && HomeDataCenter::Instance()->IsRedirect()) skipButton->gameObject()->SetActive(true);
}

void HomeButton::Hide() {
    if (skipButton) skipButton->gameObject()->SetActive(false);
}

void HomeButton::OnSkipClick() {
    QuorUI::PlayNamedSound("SFX_ClickOk");
    if (HomeDataCenter::Instance()->IsRedirect())
        NextCell();
    else
        LoadHome();
}

void HomeButton::NextCell() {
    HomeDataCenter* home = HomeDataCenter::Instance();
    const std::int32_t next = home->CanNextCellAvailableIndex();
    // -1 stands for no cell left to play.
    if (next == -1) {
        LoadHome();
        return;
    }
    // The new cell is made active before the activity starts, so the start finds it in place.
    home->ActiveCellIndex(next);
    if (ActivityManager* manager = ActivityManager::Instance()) manager->StartActivity(false);
    QuorUI::PlayNamedSound("ClickGo");
}
