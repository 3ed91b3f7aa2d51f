/*
 * Builds the account panels under one parent and returns pointers to those the home scene has to
 * open. The order in Build matters, because the deletion panel needs the finished profile panel.
 * The date picker, parent settings and avatar picker are handed straight to their users and are
 * not returned.
 */
#include "home/scene/HomeAccountPanels.h"

#include "account/onboarding/OnboardingScene.h"
#include "account/panels/ProfilePanel.h"
#include "account/panels/SettingPanel.h"
#include "account/parentsettings/ParentSettingPopup.h"
#include "account/parentsettings/PopupDeletePanel.h"
#include "account/parentsettings/SelectImageItemPopup.h"
#include "account/parentsettings/SettingsSeams.h"
#include "account/popups/SharePopup.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace newLearningPath {

namespace {

// The share popup covers the screen: its share button below the centre, its
// close button in the top right corner, both of the scene's 100 x 60.
constexpr engine::Vector2 kScreen{1280.0f, 720.0f};
constexpr engine::Vector2 kButtonSize{100.0f, 60.0f};
constexpr engine::Vector2 kShareAt{0.0f, -100.0f};
// Measured from the centre: the button's right edge is at 560 + 50 = 610 of 640 and its top at 300
// + 30 = 330 of 360, leaving 30 units on both sides.
constexpr engine::Vector2 kCloseAt{560.0f, 300.0f};

SharePopup* BuildSharePopup(engine::Transform* parent) {
    engine::RectTransform* root = QuorUI::MakeRect("SharePopup", parent, kScreen);
    // Hidden before the component is added, so both buttons are assigned before the popup is first
    // shown.
    root->gameObject()->SetActive(false);
    auto* popup = root->gameObject()->AddComponent<SharePopup>();
    popup->btn = QuorUI::MakeButton("ShareBtn", root, kButtonSize, kShareAt);
    popup->close = QuorUI::MakeButton("CloseBtn", root, kButtonSize, kCloseAt);
    return popup;
}

} // namespace

HomeAccountPanels HomeAccountPanels::Build(engine::Transform* parent) {
    HomeAccountPanels panels;
    panels.profile = newUI::ProfilePanel::Build(parent);
    newUI::ProfilePanel::UseDatePicker(Onboarding::BuildDatePicker(parent));
    // Takes the profile panel's object, so the profile must be built first.
    panels.deletion = PopupDeletePanel::Build(parent, panels.profile->gameObject());
    panels.setting = newUI::SettingPanel::Build(parent);
    panels.share = BuildSharePopup(parent);
    ParentSettings::Connect(ParentSettingPopup::Build(parent), SelectImageItemPopup::Build(parent));
    return panels;
}

} // namespace newLearningPath
