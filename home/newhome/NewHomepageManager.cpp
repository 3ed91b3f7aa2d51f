/*
 * Runs the newer home page: Awake invokes the quest table hook, then Start launches a task that
 * sets the orientation, waits for the school mode check and only then connects the side-menu
 * button and fills in the jewel text. The show methods each open a panel already set in the scene,
 * while the side menu is made from a template on every tap.
 */
#include "home/newhome/NewHomepageManager.h"

#include "foundation/ui/UiSound.h"

#include "home/scene/GameDirector.h"
#include "home/scene/JewelText.h"
#include "home/scene/SideMenuBehaviour.h"

#include "account/panels/ProfilePanel.h"
#include "account/panels/SettingPanel.h"
#include "account/popups/SharePopup.h"

#include "backend/storage/LocalDataPlayer.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "seams/school/WexaAnalytics.h"

#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/core/PerEngine.h"

#include <string>

void NewHomepageManager::Awake() {
    QuorSafetyAction::SafeInvoke(initQuestTables);
}

void NewHomepageManager::Start() { StartTask(StartUp()); }

engine::Task<void> NewHomepageManager::StartUp() {
    engine::Screen::orientation(engine::ScreenOrientation::LandscapeLeft);
    // Everything below waits for this check to finish. Until then the side-menu button has no
    // listener from here, so a tap on it does not reach OpenSideMenu.
    co_await GameDirector::CheckSwitchToSchoolMode();
    RegisterEvent();
    RefreshGemText();
    QuorSafetyAction::SafeInvoke(WEXA::WexaAnalytics::TrackEndAllGames);
}

void NewHomepageManager::ShowSetting() {
    if (settingPanel) settingPanel->Show();
}

void NewHomepageManager::SharePopupShow() {
    QuorUI::PlayNamedSound("SFX_SlideIn");
    if (sharePopup) sharePopup->Show();
}

void NewHomepageManager::ShowProfile() {
    if (!profilePanel) return;
    // The profile is read again at each opening and set before Show, so the panel opens with the
    // current child's data.
    profilePanel->Setup(LocalDataPlayer::ChildrenProfile());
    profilePanel->Show();
}

void NewHomepageManager::RefreshGemText() { newLearningPath::ShowJewels(gemText.get()); }

void NewHomepageManager::RegisterEvent() {
    // Call this once per button: listeners add up, so a second call would make one tap open two
    // menus. The listener holds a plain pointer to this object.
    if (sideMunuBtn) sideMunuBtn->onClick().AddListener([this] { OpenSideMenu(); });
}

void NewHomepageManager::OpenSideMenu() {
    QuorUI::PlayNamedSound("SFX_ClickSelect");
    // Either flag alone is enough to choose the school menu.
    const bool school = LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode();
    const engine::ObjectTemplate menu = engine::ObjectTemplate::Find(school ? kSchoolSideMenuTemplate : kSideMenuTemplate);
    if (!menu) {
        engine::Debug::LogError(std::string("[NewHomepageManager] no side menu template ") +
                                (school ? kSchoolSideMenuTemplate : kSideMenuTemplate));
        return;
    }
    engine::GameObject* opened = engine::Object::Instantiate(menu, canvasUI.get());
    // A template without a SideMenuBehaviour still opens, just without the tween.
    if (auto* drawer = opened->GetComponent<SideMenuBehaviour>()) drawer->TweenIn();
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics newHomepageManagerStatics(NewHomepageManager::initQuestTables);

} // namespace
