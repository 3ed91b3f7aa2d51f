/*
 * Registers a new account in three steps: Show fills in the name from PreLogin, the confirm button
 * checks the fields, and the server's answer leads to the boarding flow or an error dialog. The
 * terms toggle controls whether the register button can be pressed. Loading is shown just before
 * the request and hidden in either callback.
 */
#include "account/onboarding/RegisterPage.h"

#include "account/BoardingManager.h"
#include "account/onboarding/PageFeedback.h"
#include "account/onboarding/PreLogin.h"
#include "account/onboarding/RegexQuick.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/net/VorlexNetworkManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Onboarding {

namespace {

// A missing field reads as empty text, so it fails the length rule instead of being dereferenced.
std::string TextOf(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }

} // namespace

void RegisterPage::Start() {
    OnClick(registerbtn.get(), [this] { OnConfirmEdit(); });
    if (termPrivacyToggle) {
        termPrivacyToggle->SetIsOnWithoutNotify(false);
        // The silent reset of the toggle raises no event, so the button is disabled by hand to
        // match it.
        if (registerbtn) registerbtn->interactable(false);
        termPrivacyToggle->onValueChanged.AddListener([this](bool accepted) {
            if (registerbtn) registerbtn->interactable(accepted);
            SoundClick();
        });
    }
    PageFeedback::BindShowPassword(showPasswordBtn.get(), passwordField.get(), hideSpr);
    PageFeedback::BindShowPassword(showConfirmPasswordBtn.get(), confirmPasswordField.get(), hideSpr);
    OnClick(showPasswordBtn.get(), nullptr);
    OnClick(showConfirmPasswordBtn.get(), nullptr);
    OnClick(backBtn.get(), [] { BoardingManager::Instance()->SwitchPage(Page::PreLoginPage); });
}

void RegisterPage::Show() {
    PageBehaviour::Show();
    if (warningTxt) warningTxt->text("");
    if (accountField) {
        accountField->text(PreLogin::Account);
        accountField->interactable(PreLogin::Account.empty());
    }
    AnalyticsManager::Instance()->InputPassword();
    AnalyticsManager::Instance()->SignupStart(PreLogin::Account);
}

// The order decides which message appears: "abc" confirmed as "abcd" reports the short password,
// not the mismatch. Comparing last means the password already has its length when the two are
// matched.
std::string RegisterPage::FirstFailedRule() const {
    if (!RegexQuick::IsValidMinMaxChar(TextOf(accountField))) return "message_usernameLess4Char";
    if (!RegexQuick::IsValidMinMaxChar(TextOf(passwordField))) return "message_passLess4Char";
    if (TextOf(passwordField) != TextOf(confirmPasswordField)) return "message_confirmPassNotMatch";
    return {};
}

void RegisterPage::OnConfirmEdit() {
    if (const std::string warning = FirstFailedRule(); !warning.empty())
        return PageFeedback::ShowFieldWarning(warning);
    PageFeedback::ShowLoading();
    // Both callbacks are bound to this page, as they use its members.
    VorlexNetworkManager::Instance()->Register(
        TextOf(accountField), TextOf(passwordField),
        engine::BindTo(this, [this](std::string report) { CallBack(report); }),
        engine::BindTo(this, [this](std::string report) { CallbackError(report); }));
}

void RegisterPage::CallBack(const std::string&) {
    PageFeedback::HideLoading();
    BoardingManager::Instance()->CheckFlow();
    // Reads the user name and account from LocalDataPlayer; the report itself is not used.
    PageFeedback::SendSignupEnd();
}

void RegisterPage::CallbackError(const std::string& report) { PageFeedback::ShowServerError(report); }

} // namespace Onboarding
