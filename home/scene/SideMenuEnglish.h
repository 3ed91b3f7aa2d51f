#pragma once
#include "home/scene/SideMenuBehaviour.h"

#include "engine/core/ObjectTemplate.h"

// The home scene's drawer: the base's settings and sign-out, then the child's
// profile, the invitation share and (English) the parent's inbox.
class SideMenuChinese : public SideMenuBehaviour {
public:
    engine::Ref<engine::Button> profilePicBtn;
    engine::Ref<engine::Button> profileNameBtn;
    engine::Ref<engine::Button> inviteBtn;
    engine::Ref<engine::Button> changeModeBtn;

    // No button of the menu is wired to it.
    static void SwitchMode() { SwitchToSchoolMode(); }

    void AddEventButton() override;
    // The child's first name and avatar; in the school edition or its mode
    // switch the school account's avatar.
    virtual void SetupHeader();

protected:
    void Start() override { SetupHeader(); }
};

class SideMenuEnglish : public SideMenuChinese {
public:
    // The template "Prefabs/SideMenuEnglish".
    static engine::ObjectTemplate Template();

    engine::Ref<engine::Button> chatBtn;

    void AddEventButton() override;
};
