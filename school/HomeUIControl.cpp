/*
 * Opens the side menu that fits the stored school user, and shows the settings panel on request.
 * Each tap on the menu button instantiates a new menu under canvasUI and slides it in.
 */
#include "school/HomeUIControl.h"
#include "school/SideMenuWexa.h"

#include "account/panels/SettingPanel.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UiSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace WEXA::Home {

void HomeUIControl::Start() {
    if (sideMunuBtn) sideMunuBtn->onClick().AddListener(this, [this] { OpenSideMenu(); });
}

void HomeUIControl::OpenSideMenu() {
    QuorUI::PlayNamedSound("SFX_ClickSelect");
    const auto user = LocalDataPlayer::WexaUserData();
    // Without a stored user this is false, so the student's menu opens.
    const bool teacher = user && user->IsTeacher();
    engine::GameObject* menu = engine::Object::Instantiate(
        teacher ? SideMenuWexa::TeacherTemplate() : SideMenuWexa::StudentTemplate(), canvasUI.get());
    if (auto* drawer = menu->GetComponent<SideMenuBehaviour>()) drawer->TweenIn();
}

void HomeUIControl::ShowSetting() {
    if (settingPanel) settingPanel->Show();
}

} // namespace WEXA::Home
