/*
 * Checks the two login fields locally, sends them to the network manager and leads a successful
 * login on to the manager's flow check. The account name is shared with the pre-login page through
 * PreLogin::Account, which Show copies into the field. The loading display goes up before the
 * request is sent and comes down in CallBackLogin; a failed request hands its report to
 * PageFeedback instead.
 */
#include "account/onboarding/LoginPage.h"

#include "account/BoardingManager.h"
#include "account/onboarding/ForgotPasswordPage.h"
#include "account/onboarding/PageFeedback.h"
#include "account/onboarding/PreLogin.h"
#include "account/onboarding/RegexQuick.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "learning/Wallet.h"

#include "engine/core/OwnerBound.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Onboarding {

void LoginPage::Start() {
    OnClick(loginBtn.get(), [this] { OnClickLogin(); });
    OnClick(forgotPassBtn.get(), [this] {
        if (!forgotPassword) return;
        forgotPassword->Show();
        forgotPassword->SetRefInput(PreLogin::Account);
    });
    OnClick(backBtn.get(), [] { BoardingManager::Instance()->SwitchPage(Page::PreLoginPage); });
    PageFeedback::BindShowPassword(showPasswordBtn.get(), passwordField.get(), hideSpr);
    // The null action adds the click sound alone, since BindShowPassword has already been given
    // this button.
    OnClick(showPasswordBtn.get(), nullptr);
}

void LoginPage::Show() {
    PageBehaviour::Show();
    if (accountField) {
        accountField->text(PreLogin::Account);
        accountField->interactable(PreLogin::Account.empty());
    }
    if (warningTxt) warningTxt->text("");
    AnalyticsManager::Instance()->InputPassword();
}

// Both out parameters are filled before the first check, and a missing field counts as empty text.
// The user name is tested first, so when both texts fail only its key is returned.
std::string LoginPage::ValidateField(std::string& username, std::string& password) const {
    username = accountField ? accountField->text() : std::string();
    password = passwordField ? passwordField->text() : std::string();
    if (!RegexQuick::IsValidMinMaxChar(username)) return "message_usernameLess4Char";
    if (!RegexQuick::IsValidMinMaxChar(password)) return "message_passLess4Char";
    return {};
}

void LoginPage::OnClickLogin() {
    std::string username, password;
    if (const std::string warning = ValidateField(username, password); !warning.empty())
        return PageFeedback::ShowFieldWarning(warning);
    PageFeedback::ShowLoading();
    VorlexNetworkManager::Instance()->Login(
        username, password, engine::BindTo(this, [this](std::string report) { CallBackLogin(report); }),
        engine::BindTo(this, [this](std::string report) { CallbackError(report); }));
    // The parent token carries the login; the password is never kept.
    LocalDataPlayer::Username(username);
}

void LoginPage::CallBackLogin(const std::string&) {
    PageFeedback::HideLoading();
    // Hiding comes first: done after CheckFlow, it would turn this page off again if the flow had
    // just chosen to show it.
    Hide();
    BoardingManager::Instance()->CheckFlow();
    Wallet::Instance()->Init();
}

void LoginPage::CallbackError(const std::string& report) { PageFeedback::ShowServerError(report); }

} // namespace Onboarding
