/*
 * Checks two password fields and sends the new password only when all rules pass. Confirm asks
 * FirstFailedRule for a message key, shows that key as a failure, or else puts up the loading
 * display, sends the request and reports success in its callback.
 */
#include "account/popups/ChangePasswordPopup.h"

#include "account/onboarding/PageFeedback.h"
#include "account/onboarding/RegexQuick.h"

#include "backend/localization/StringExtension.h"
#include "backend/localization/UILocalizationExtension.h"
#include "backend/net/VorlexNetworkManager.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace {

// A field that is not set reads as empty, so it fails the first rule.
std::string TextOf(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }

} // namespace

void ChangePasswordPopup::Start() {
    for (engine::InputField* field : {passwordField.get(), confirmPassField.get()})
        if (field) UILocalizationExtension::ProcessText(field->textComponent(), Localization::FontType::A);
    if (closeBtn) closeBtn->onClick().AddListener(this, [this] { Hide(); });
    if (confirmBtn) confirmBtn->onClick().AddListener(this, [this] { Confirm(); });
}

void ChangePasswordPopup::Hide() {
    // Both the close button and the success dialog's OK come through this override, so each plays
    // the sound.
    SoundClick();
    UIPanelBehaviour::Hide();
}

std::string ChangePasswordPopup::FirstFailedRule() const {
    const std::string password = TextOf(passwordField), confirmation = TextOf(confirmPassField);
    if (password.empty() || confirmation.empty()) return "System_PleaseEnterNewPassword";
    // Length is tested before equality: "abc" against "abd" reports the length, not the mismatch.
    if (!RegexQuick::IsValidMinMaxChar(password)) return "message_passLess4Char";
    if (password != confirmation) return "System_PasswordNotMatch";
    // Confirm takes an empty result as a pass, so each rule must return a key that is not empty.
    return {};
}

void ChangePasswordPopup::Confirm() {
    if (const std::string rule = FirstFailedRule(); !rule.empty()) {
        engine::Debug::LogWarning(StringExtension::Translate(rule));
        Onboarding::PageFeedback::ShowMessage(VorlexDialog::Type::Fail, rule);
        // Nothing is sent and the popup stays open with its text, ready for another try.
        return;
    }
    engine::Debug::Log("Success");
    // Put up before the request and taken down in its callback, ahead of the success message.
    Onboarding::PageFeedback::ShowLoading();
    // The answer is shown whether or not the popup is still there; its OK closes a popup that is.
    auto close = engine::BindTo(this, [this] { Hide(); });
    VorlexNetworkManager::Instance()->UpdatePassword(TextOf(passwordField), [close](const std::string&) {
        Onboarding::PageFeedback::HideLoading();
        Onboarding::PageFeedback::ShowMessage(VorlexDialog::Type::Success, "System_UpdatePasswordComplete", close);
    });
}
