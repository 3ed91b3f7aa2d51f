/*
 * Runs the first sign-in step: the typed name is cleaned and checked, sent to the server, and the
 * answer picks the next page. The submitted name travels to the later pages in the static Account.
 * Facebook login skips that check and goes straight on to the boarding flow. Answers arrive
 * through callbacks bound to the page, so they do not touch a page that is gone.
 */
#include "account/onboarding/PreLogin.h"

#include "account/BoardingManager.h"
#include "account/FacebookManager.h"
#include "account/onboarding/PageFeedback.h"
#include "account/onboarding/RegexQuick.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/StringExtension.h"
#include "backend/localization/UILocalizationExtension.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"
#include "learning/Wallet.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/core/PerEngine.h"

#include <algorithm>

namespace Onboarding {

namespace {

constexpr const char* kTooShort = "message_usernameLess4Char";

} // namespace

void PreLogin::Start() {
    // Clears the stored player data before any control is wired; this is what signs the device
    // out.
    LocalDataPlayer::Reset();
    if (appleBtn) appleBtn->gameObject()->SetActive(false);
    if (orText) orText->gameObject()->SetActive(true);
    OnClick(facebookBtn.get(), [this] { LoginWithFacebook(); });
    OnClick(continueBtn.get(), [this] { CheckAccount(); });
    if (inputField) {
        inputField->onValueChanged().AddListener([this](const std::string& text) { OnAccountChanged(text); });
        inputField->onEndEdit().AddListener([this](const std::string& text) { OnAccountEdited(text); });
        UILocalizationExtension::ProcessText(inputField->textComponent(), Localization::FontType::A);
    }
    if (warningTxt) warningTxt->text("");
    if (qrScean) qrScean->SetActive(GameConfig::Instance()->Config().enable_wexa_qrlogin);
}

void PreLogin::Show() {
    PageBehaviour::Show();
    AnalyticsManager::Instance()->InputEmail();
}

// Spaces never reach the account name, wherever they are typed.
void PreLogin::OnAccountChanged(const std::string& text) {
    if (text.find(' ') == std::string::npos) return;
    std::string cleaned = text;
    cleaned.erase(std::remove(cleaned.begin(), cleaned.end(), ' '), cleaned.end());
    // Writing the text back without notifying keeps this handler from being called again by its
    // own change. "an na " becomes "anna".
    inputField->SetTextWithoutNotify(cleaned);
}

void PreLogin::OnAccountEdited(const std::string& text) {
    if (!warningTxt) return;
    // Runs when editing ends: "abc" shows the translated warning with a star after it, "abcd"
    // clears it.
    warningTxt->text(RegexQuick::IsValidMinMaxChar(text) ? "" : StringExtension::Translate(kTooShort) + "*");
}

void PreLogin::CheckAccount() {
    // Account is set before the rule is checked, so it holds the last submitted text even when
    // that text is too short and no request goes out.
    Account = inputField ? inputField->text() : std::string();
    if (!RegexQuick::IsValidMinMaxChar(Account)) return PageFeedback::ShowFieldWarning(kTooShort);
    PageFeedback::ShowLoading();
    // The loading cover goes whether or not the page is still there.
    auto checked = engine::BindTo(this, [this](std::string report) { CallbackCheckUser(report); });
    // The outer callback is not bound to the page, so it can hide the loading panel on its own;
    // only the inner one depends on the page.
    VorlexNetworkManager::Instance()->CheckUserByUsernameOrEmail(Account, [checked](std::string report) {
        PageFeedback::HideLoading();
        checked(report);
    });
}

void PreLogin::CallbackCheckUser(const std::string& report) {
    const auto check = engine::JsonUtility::FromJson<MapCheck>(report);
    if (check && check->isExist) return BoardingManager::Instance()->SwitchPage(Page::LoginPage);
    if (RegexQuick::IsValidEmail(Account)) return BoardingManager::Instance()->SwitchPage(Page::RegisterPage);
    // A new account takes an e-mail address as its user name.
    Account.clear();
    if (warningTxt) warningTxt->text(StringExtension::Translate("message_wraning_input_signup"));
}

void PreLogin::LoginWithFacebook() {
    FacebookManager* social = FacebookManager::Instance();
    // Both callbacks are assigned before the login starts, so its outcome finds them in place. The
    // manager is shared, and assigning replaces the callbacks set earlier.
    social->CallBackSuccess = engine::BindTo(this, [this](std::string report) { CallBackLogin(report); });
    social->CallbackError = engine::BindTo(this, [this](std::string report) { CallbackError(report); });
    social->LoginWithFacebook();
}

void PreLogin::CallBackLogin(const std::string&) {
    PageFeedback::HideLoading();
    Hide();
    Wallet::Instance()->Init();
    BoardingManager::Instance()->CheckFlow();
    // The event reads the stored user name and account, not the report, which is why the parameter
    // has no name.
    PageFeedback::SendSignupEnd();
}

void PreLogin::CallbackError(const std::string& report) { PageFeedback::ShowServerError(report); }

} // namespace Onboarding

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics preLoginStatics(Onboarding::PreLogin::Account);

} // namespace
