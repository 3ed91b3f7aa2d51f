/*
 * Takes an account through a deletion that is first requested and then either cancelled or carried
 * out at once. DeletionAccount asks behind the parent gate; ConfirmDeletion and
 * CancelDeletionAccount both go through SendDeletionTime, whose reply leads to
 * CheckDeletionAccount. That method picks the visible state from the local user record alone.
 * DeleteAccountNow leaves that path, requests the removal of the user and ends in LogOut.
 */
#include "account/parentsettings/PopupDeletePanel.h"

#include "account/ParentVerify.h"
#include "account/panels/PanelLayout.h"
#include "backend/localization/StringExtension.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/OwnerBound.h"
#include "engine/json/JsonValue.h"
#include "engine/text/Clock.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/core/PerEngine.h"

namespace {

void ShowLoading() {
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Show(false, LoadingPanel::Mode::Normal);
}

void HideLoading() {
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Hide();
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

} // namespace

PopupDeletePanel* PopupDeletePanel::Build(engine::Transform* parent, engine::GameObject* profileContent) {
    using namespace PanelLayout;
    engine::RectTransform* root = QuorUI::MakeRect("PopupDeletePanel", parent, {1280, 720});
    auto* panel = root->gameObject()->AddComponent<PopupDeletePanel>();
    panel->profilePanel = profileContent;
    engine::RectTransform* deletion = QuorUI::MakeRect("PanelDeletion", root, {1280, 720});
    panel->panelDeletion = deletion->gameObject();
    panel->deleteText = QuorUI::MakeText("DeleteText", deletion, QuorUI::At({0, 100}, {900, 300}));
    // Delete and DeleteNow share one place, as do Cancel and CancelDeletion, so only one pair may
    // show at a time: the question's or the pending state's.
    panel->delBtn = MakeButton("Delete", deletion, {260, 80}, {160, -220});
    panel->cancelBtn = MakeButton("Cancel", deletion, {260, 80}, {-160, -220});
    panel->cancelDelBtn = MakeButton("CancelDeletion", deletion, {260, 80}, {-160, -220});
    panel->delNowBtn = MakeButton("DeleteNow", deletion, {260, 80}, {160, -220});
    // The pending state's buttons show only while a deletion is pending.
    panel->cancelDelBtn->gameObject()->SetActive(false);
    panel->delNowBtn->gameObject()->SetActive(false);
    deletion->gameObject()->SetActive(false);
    return panel;
}

void PopupDeletePanel::Start() {
    // Ties a button to its sound and a member function. The listener copies both, so it refers to
    // nothing local to Start after Start returns.
    const auto wire = [this](engine::Button& button, const char* sound, void (PopupDeletePanel::*step)()) {
        button.onClick().AddListener([this, sound, step] {
            SoundClick(sound);
            (this->*step)();
        });
    };
    wire(*delBtn, "SFX_ClickApply", &PopupDeletePanel::ConfirmDeletion);
    wire(*cancelBtn, "SFX_ClickCancel", &PopupDeletePanel::SetActivePopupDel);
    wire(*cancelDelBtn, "Cancel", &PopupDeletePanel::CancelDeletionAccount);
    wire(*delNowBtn, "Cancel", &PopupDeletePanel::DeleteAccountNow);
}

void PopupDeletePanel::SoundClick(const std::string& name) { QuorUI::PlayNamedSound(name); }

void PopupDeletePanel::DeletionAccount() {
    // Nothing changes until the gate reports true; then the deletion part takes the place of the
    // profile content.
    ParentVerify::Show(true, engine::BindTo(this, [this](bool passed) {
                           if (!passed) return;
                           panelDeletion->SetActive(true);
                           if (profilePanel) profilePanel->SetActive(false);
                           deleteText->text(StringExtension::Translate(kAskKey));
                           SetShown(delBtn, true);
                           SetShown(cancelBtn, true);
                       }));
}

void PopupDeletePanel::SetActivePopupDel() {
    panelDeletion->SetActive(false);
    if (profilePanel) profilePanel->SetActive(true);
}

void PopupDeletePanel::ConfirmDeletion() { SendDeletionTime(engine::Clock::Now().ToString(kTimeFormat)); }

void PopupDeletePanel::CancelDeletionAccount() { SendDeletionTime(""); }

void PopupDeletePanel::SendDeletionTime(const std::string& value) {
    VorlexNetworkManager* network = VorlexNetworkManager::Instance();
    // Returning before ShowLoading matters: without a request, no reply would come to take the
    // loading cover away.
    if (!network) return;
    ShowLoading();
    network->UpdateUser({{"deletion_time", value}}, engine::BindTo(this, [this](const std::string&) { OnCallback(); }));
}

// The reply's text is not used; the outcome is read from the local user record, so that record has
// to hold the new deletion time by now.
void PopupDeletePanel::OnCallback() {
    HideLoading();
    CheckDeletionAccount();
}

void PopupDeletePanel::CheckDeletionAccount() {
    const auto account = LocalDataPlayer::UserData();
    // A missing account record or an empty deletion time means that nothing is pending, and the
    // whole deletion part closes.
    if (!account || account->deletion_time.empty()) {
        SetShown(cancelDelBtn, false);
        SetShown(delNowBtn, false);
        panelDeletion->SetActive(false);
        return;
    }
    panelDeletion->SetActive(true);
    SetShown(delBtn, false);
    SetShown(cancelBtn, false);
    SetShown(cancelDelBtn, true);
    SetShown(delNowBtn, true);
    // Translation comes first, since the placeholders stand in the translated text. A text
    // "[Account]: [Delete_time]" with account A and time T becomes "A: T" after the two
    // replacements.
    const std::string notice = engine::Replace(StringExtension::Translate(kPendingKey), "[Account]", account->email);
    deleteText->text(engine::Replace(notice, "[Delete_time]", account->deletion_time));
}

void PopupDeletePanel::DeleteAccountNow() {
    VorlexNetworkManager* network = VorlexNetworkManager::Instance();
    if (!network) return;
    ShowLoading();
    // The loading cover goes whether or not the panel is still there.
    auto logOut = engine::BindTo(this, [this] { LogOut(); });
    // accountDeleted runs before logOut and does not depend on the panel, as the reply captures
    // only the bound logOut; the log-out itself is tied to the panel.
    network->DeleteUser(LocalDataPlayer::ParentID(), [logOut](const std::string&) {
        HideLoading();
        QuorSafetyAction::SafeInvoke(accountDeleted);
        logOut();
    });
}

void PopupDeletePanel::LogOut() { QuorSafetyAction::SafeInvoke(signOut); }

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics popupDeletePanelStatics(PopupDeletePanel::signOut,
                                                                        PopupDeletePanel::accountDeleted);

} // namespace
