/*
 * Composes an invitation from translated texts and the stored account's code, and hands it to the
 * system share sheet. OnShare runs in three stages, each started by the one before: the parent
 * gate, the sheet, and the analytics report of its result.
 */
#include "account/popups/SharePopup.h"

#include "account/ParentVerify.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/StringExtension.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/platform/ShareSheet.h"
#include "engine/ui/Button.h"

namespace {

std::string ReplaceAll(std::string text, const std::string& placeholder, const std::string& value) {
    // An empty placeholder matches at every position, so the loop would keep inserting value
    // without end.
    if (placeholder.empty()) return text;
    // The search resumes after the inserted value, so a value that contains the placeholder is not
    // replaced again. In "Use [invitation_code]!" the match is at 4; with "AB12" put in, the
    // search goes on from 8.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

} // namespace

void SharePopup::Start() {
    if (close) close->onClick().AddListener(this, [this] { Hide(); });
    if (btn) btn->onClick().AddListener(this, [this] { OnShare(); });
}

void SharePopup::Show() {
    UIPanelBehaviour::Show();
    AnalyticsManager::Instance()->TrackOpenShare();
}

void SharePopup::Hide() {
    SoundClick("SFX_ClickCancel");
    UIPanelBehaviour::Hide();
}

SharePopup::Invitation SharePopup::Compose() const {
    const auto account = LocalDataPlayer::UserData();
    // Without a stored account the code is empty and the placeholders simply vanish from the
    // message.
    const std::string code = account ? account->invitation_code : std::string();
    // The code is added as the first query parameter, so the translated address must not carry a
    // query of its own.
    return {StringExtension::Translate(shareTitleKey, false),
            ReplaceAll(StringExtension::Translate(shareKey, false), shareCodeKey, code),
            StringExtension::Translate(shareUrlKey) + "?invite=" + code};
}

void SharePopup::OnShare() {
    SoundClick("SFX_ClickOk");
    ParentVerify::Show(true, engine::BindTo(this, [this](bool passed) {
                           if (!passed) return;
                           // Composed after the gate is passed, so it uses the account stored at
                           // that moment.
                           const Invitation invitation = Compose();
                           engine::ShareSheet::Share(
                               {invitation.title, invitation.text, invitation.url},
                               [](engine::ShareSheet::Result result, const std::string& target) {
                                   const std::string name = engine::ShareSheet::ResultName(result);
                                   engine::Debug::Log("Share result: " + name + ", selected app: " + target);
                                   // Sent for whatever result the sheet reports; the callback uses
                                   // nothing of the popup.
                                   AnalyticsManager::Instance()->TrackCloseShare(target, name);
                               });
                       }));
}
