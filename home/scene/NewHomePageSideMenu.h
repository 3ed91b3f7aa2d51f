#pragma once
#include "home/scene/SideMenuBehaviour.h"

#include "engine/core/ObjectTemplate.h"


// The newer home page's drawer in the normal edition: settings, sign-out,
// the child's profile and the invitation share, all behind the parent gate.
class NewHomePageSideMenu : public SideMenuBehaviour {
public:
    // The template "Prefabs/SideMenuHomePage".
    static engine::ObjectTemplate Template();

    engine::Ref<engine::Button> profilePicBtn;
    engine::Ref<engine::Button> profileNameBtn;
    engine::Ref<engine::Button> inviteBtn;

    // No button of the menu is wired to it.
    static void SwitchMode() { SwitchToSchoolMode(); }

    void AddEventButton() override;
    // The child's first name; the school account's avatar in the school edition, else the child's.
    virtual void SetupHeader();

protected:
    void Start() override { SetupHeader(); }
};
