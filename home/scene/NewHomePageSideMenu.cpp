/*
 * Builds the drawer's object template and connects its buttons to the newer home page. The builder
 * adds the component, takes the header and fills the button references; AddEventButton then wires
 * those buttons through the base class's helpers, and Start fills in the name and picture. The
 * manager is looked up at each press instead of being held.
 */
#include "home/scene/NewHomePageSideMenu.h"

#include "backend/storage/LocalDataPlayer.h"
#include "home/newhome/NewHomepageManager.h"

#include "engine/core/Object.h"

#include "engine/ui/Button.h"

namespace {

engine::GameObject* BuildHomePageMenu() {
    engine::GameObject* root = SideMenuBehaviour::MakeMenu("SideMenuHomePage");
    root->AddComponent<NewHomePageSideMenu>();
    auto* menu = root->GetComponent<NewHomePageSideMenu>();
    // Finds the header's children by the names MakeMenu gave them, so the root has to come from
    // MakeMenu.
    menu->TakeHeader();
    menu->profilePicBtn = SideMenuBehaviour::MakeButton(root, "ProfilePic", 0);
    menu->profileNameBtn = SideMenuBehaviour::MakeButton(root, "ProfileName", 1);
    menu->settingBtn = SideMenuBehaviour::MakeButton(root, "Setting", 2);
    menu->inviteBtn = SideMenuBehaviour::MakeButton(root, "Invite", 3);
    menu->logoutBtn = SideMenuBehaviour::MakeButton(root, "Logout", 4);
    return root;
}

} // namespace

// Replaces the base wiring without calling it: the base would add a second listener to the
// settings button, aimed at the classic home's controller.
void NewHomePageSideMenu::AddEventButton() {
    WireButton(settingBtn, true, [] {
        if (auto* manager = engine::Object::FindObjectOfType<NewHomepageManager>()) manager->ShowSetting();
    });
    WireLogout();
    WireProfileButtons(
        profilePicBtn, profileNameBtn, inviteBtn,
        [] {
            if (auto* manager = engine::Object::FindObjectOfType<NewHomepageManager>()) manager->ShowProfile();
        },
        [] {
            if (auto* manager = engine::Object::FindObjectOfType<NewHomepageManager>()) manager->SharePopupShow();
        });
}

void NewHomePageSideMenu::SetupHeader() { SetupChildHeader(LocalDataPlayer::ActiveWexa()); }

engine::ObjectTemplate NewHomePageSideMenu::Template() {
    static constexpr const char* kName = "Prefabs/SideMenuHomePage";
    return engine::ObjectTemplate::FindOrRegister(kName, BuildHomePageMenu);
}
