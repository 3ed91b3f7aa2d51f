/*
 * Shows the links to the terms and the privacy policy and takes the acceptance. Build only lays
 * out the controls; TermInit must follow to fill the texts and wire the buttons. Both links go
 * through OpenBehindGate, while the accept button runs AcceptAndClose and then the caller's
 * callback.
 */
#include "account/panels/TermAndPrivacyPanel.h"

#include "account/ParentVerify.h"
#include "account/panels/PanelLayout.h"
#include "backend/localization/StringExtension.h"
#include "backend/startup/GameConfig.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorEngineEventExtensions.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace newUI {
namespace {

// "Click", then the parent gate; a passed gate opens the link of the moment.
void OpenBehindGate(std::function<std::string()> link) {
    QuorUI::PlayNamedSound("Click");
    // The link is passed as a function and called only after the gate reports true, so the address
    // is read at opening time; a refused gate does nothing.
    ParentVerify::Show(true, [link = std::move(link)](bool passed) {
        if (passed) engine::Application::OpenURL(link());
    });
}

} // namespace

TermAndPrivacyPanel* TermAndPrivacyPanel::Build(engine::Transform* parent) {
    using namespace PanelLayout;
    engine::RectTransform* root = QuorUI::MakeRect("TermAndPrivacyPanel", parent, {900, 600});
    auto* panel = root->gameObject()->AddComponent<TermAndPrivacyPanel>();
    panel->titleTxt = QuorUI::MakeText("Title", root, QuorUI::At({0, 220}, {800, 80}));
    panel->termBtn = MakeButton("TermButton", root, {500, 70}, {0, 80});
    panel->termText = QuorUI::MakeText("Text", panel->termBtn->transform(), QuorUI::At({0, 0}, {480, 60}));
    panel->privacyBtn = MakeButton("PrivacyButton", root, {500, 70}, {0, -20});
    panel->privacyText = QuorUI::MakeText("Text", panel->privacyBtn->transform(), QuorUI::At({0, 0}, {480, 60}));
    panel->acceptBtn = MakeButton("Accept", root, {300, 80}, {0, -200});
    return panel;
}

void TermAndPrivacyPanel::TermInit(VorlexVersions::UserType userType, std::function<void()> callback) {
    // A user type other than New or Update leaves the title as it is; the other texts are set in
    // either case.
    if (userType == VorlexVersions::UserType::New) titleTxt->text(StringExtension::Translate(newTerms));
    if (userType == VorlexVersions::UserType::Update) titleTxt->text(StringExtension::Translate(updateTerms));
    termText->text(StringExtension::Translate(term));
    privacyText->text(StringExtension::Translate(privacy));
    QuorEngineEventExtensions::onClick_SetListener(termBtn.get(), [] { OpenBehindGate(GameConfig::LINK_TERM_AND_CONDITION); });
    QuorEngineEventExtensions::onClick_SetListener(privacyBtn.get(), [] { OpenBehindGate(GameConfig::LINK_PRIVATE_PRIVACY); });
    // The listener holds its own callback, which runs after the version is sent and the panel's
    // object is handed to Destroy, so the callback must not count on the panel.
    QuorEngineEventExtensions::onClick_SetListener(acceptBtn.get(), [this, callback = std::move(callback)] {
        AcceptAndClose();
        QuorSafetyAction::SafeInvoke(callback);
    });
}

void TermAndPrivacyPanel::AcceptAndClose() {
    QuorUI::PlayNamedSound("Click");
    VorlexVersions::Instance()->SavePolicyVersion();
    engine::Object::Destroy(gameObject());
}

} // namespace newUI
