/*
 * Builds the home drawer as an object in code and wires its buttons to operations of the home
 * scene's controller. The template registers the builder under a path, and the builder fills the
 * button fields that AddEventButton later reads. Each AddEventButton here runs its base's version
 * first and then adds its own buttons.
 */
#include "home/scene/SideMenuEnglish.h"

#include "backend/storage/LocalDataPlayer.h"
#include "home/scene/GameManager.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace {

using newLearningPath::GameManager;

// The home scene controller's operation, when the scene is open.
void OnHome(void (GameManager::*operation)()) {
    // The controller is looked up at the click, so a listener holds no pointer to a scene that may
    // have closed; with none open the click does nothing.
    if (auto* home = engine::Object::FindObjectOfType<GameManager>()) (home->*operation)();
}

engine::GameObject* BuildEnglishMenu() {
    engine::GameObject* root = SideMenuBehaviour::MakeMenu("SideMenuEnglish");
    root->AddComponent<SideMenuEnglish>();
    auto* menu = root->GetComponent<SideMenuEnglish>();
    menu->TakeHeader();
    menu->profilePicBtn = SideMenuBehaviour::MakeButton(root, "ProfilePic", 0);
    menu->profileNameBtn = SideMenuBehaviour::MakeButton(root, "ProfileName", 1);
    menu->settingBtn = SideMenuBehaviour::MakeButton(root, "Setting", 2);
    menu->inviteBtn = SideMenuBehaviour::MakeButton(root, "Invite", 3);
    menu->chatBtn = SideMenuBehaviour::MakeButton(root, "Chat", 4);
    menu->logoutBtn = SideMenuBehaviour::MakeButton(root, "Logout", 5);
    return root;
}

} // namespace

void SideMenuChinese::AddEventButton() {
    SideMenuBehaviour::AddEventButton();
    WireProfileButtons(profilePicBtn, profileNameBtn, inviteBtn, [] { OnHome(&GameManager::ShowProfile); },
                       [] { OnHome(&GameManager::SharePopupShow); });
}

void SideMenuChinese::SetupHeader() { SetupChildHeader(LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode()); }

void SideMenuEnglish::AddEventButton() {
    // Wires the inherited profile and invite buttons; without it they would not react in this
    // menu.
    SideMenuChinese::AddEventButton();
    // The inbox asks the parent gate itself; the menu closes at once.
    WireButton(chatBtn, false, [] { OnHome(&GameManager::OpenChat); });
}

engine::ObjectTemplate SideMenuEnglish::Template() {
    static constexpr const char* kName = "Prefabs/SideMenuEnglish";
    return engine::ObjectTemplate::FindOrRegister(kName, BuildEnglishMenu);
}
