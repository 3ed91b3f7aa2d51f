/*
 * Runs the two pages on which a parent signs in or opens an account. SignInPage::Start wires the
 * shared controls; each subclass calls it first and then adds its own buttons. A submitted form
 * goes through ValidateField, then ShowLoading, then the network call, whose success and error
 * callbacks are bound to the page. Both pages lead on to WelcomeManager::CheckFlow, which routes
 * by the stored sign-in and not by the reply; registration passes the policy check before that.
 */
#include "account/welcome/SignInPages.h"

#include "account/FacebookManager.h"
#include "account/ParentVerify.h"
#include "account/onboarding/ForgetPopup.h"
#include "account/onboarding/PageFeedback.h"
#include "account/onboarding/RegexQuick.h"
#include "account/panels/TermAndPrivacyPanel.h"
#include "account/welcome/WelcomeManager.h"
#include "backend/localization/LocalizationService.h"
#include "backend/localization/StringExtension.h"
#include "backend/localization/UILocalizationExtension.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/startup/GameConfig.h"
#include "backend/startup/VorlexVersions.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace newUI::Welcome {

namespace {

using Onboarding::PageFeedback::HideLoading;
using Onboarding::PageFeedback::ShowLoading;

// A missing field reads as empty text, so the field rules treat it like an empty entry.
std::string TextOf(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }

void Empty(const engine::Ref<engine::Text>& label) {
    if (label) label->text("");
}

} // namespace

void SignInPage::Start() {
    OnClick(contactBtn.get(), [] {
        // The support link opens only after the parent check reports a pass; a failed check does
        // nothing here.
        ParentVerify::Show(true, [](bool passed) {
            if (passed) engine::Application::OpenURL(GameConfig::LINK_SUPPORT_URL());
        });
    });
    OnClick(facebookBtn.get(), engine::BindTo(this, [this] {
                // The manager is shared by both pages, so each click puts in its own page's
                // callbacks before the login starts. CallBackLogin is virtual: on the register
                // page a social login therefore runs RegisterSuccess, with its policy check.
                FacebookManager* social = FacebookManager::Instance();
                social->CallBackSuccess = engine::BindTo(this, [this](std::string reply) { CallBackLogin(reply); });
                social->CallbackError = engine::BindTo(this, [this](std::string report) { CallbackError(report); });
                social->LoginWithFacebook();
            }));
    if (appleBtn) appleBtn->gameObject()->SetActive(false);
    OnClick(backBtn.get(), [] { WelcomeManager::Instance()->SwitchPage(Page::LandingPage); });
    WireField(userField.get());
    WireField(passField.get());
    if (userField) {
        engine::Ref<engine::InputField> field = userField;
        userField->onValueChanged().AddListener([field](const std::string& text) {
            if (!field || text.find(' ') == std::string::npos) return;
            std::string cleaned = text;
            // remove moves the kept characters forward and erase cuts off the rest, so "an na"
            // becomes "anna". Tabs and other white space stay.
            cleaned.erase(std::remove(cleaned.begin(), cleaned.end(), ' '), cleaned.end());
            // Writing without notification keeps this listener from being called again by its own
            // change.
            field->SetTextWithoutNotify(cleaned);
        });
    }
}

void SignInPage::WireField(engine::InputField* field) {
    if (!field) return;
    UILocalizationExtension::ProcessText(field->textComponent(), Localization::FontType::A);
    ClickSound(field->gameObject());
}

std::string SignInPage::ValidateField(const std::string& username, const std::string& password) const {
    // The user name is tested first, so when both values fail only its message comes back. The
    // result is a message key, not translated text.
    if (!RegexQuick::IsValidMinMaxChar(username)) return "message_usernameLess4Char";
    if (!RegexQuick::IsValidMinMaxChar(password)) return "message_passLess4Char";
    return {};
}

void SignInPage::CallbackError(const std::string& report) { Onboarding::PageFeedback::ShowServerError(report); }

void LoginPage::Start() {
    SignInPage::Start();
    if (auto* localization = Localization::LocalizationService::Existing())
        localization->OnChangeLocalization.Add(this, [this] { OnChangeLocalization(); });
    if (coverVideo) coverVideo->transform()->SetAsFirstSibling();
    OnClick(loginBtn.get(), [this] { OnClickLogin(); });
    OnClick(forgetPassBtn.get(), [this] {
        if (forgetPopupManager) forgetPopupManager->InitPopupForgetPassword();
    });
    OnClick(forgetUserBtn.get(), [this] {
        if (forgetPopupManager) forgetPopupManager->InitPopupForgetUsername();
    });
}

void LoginPage::TweenShow(bool direction) {
    PageBehaviour::TweenShow(direction);
    Empty(warningUser);
    Empty(warningPass);
    OnChangeLocalization();
}

void LoginPage::OnChangeLocalization() {
    if (!forgetText) return;
    forgetText->text(StringExtension::Translate("Forgot Password") + " / " +
                     StringExtension::Translate("Forgot Username"));
    UILocalizationExtension::ProcessText(forgetText.get(), Localization::FontType::A);
}

void LoginPage::OnClickLogin() {
    const std::string username = TextOf(userField);
    const std::string password = TextOf(passField);
    // Checked before ShowLoading, so a refused entry leaves no overlay to take away.
    if (const std::string warning = ValidateField(username, password); !warning.empty())
        return Onboarding::PageFeedback::ShowFieldWarning(warning);
    ShowLoading();
    VorlexNetworkManager::Instance()->Login(
        username, password, engine::BindTo(this, [this](std::string reply) { CallBackLogin(reply); }),
        engine::BindTo(this, [this](std::string report) { CallbackError(report); }));
    // The parent token carries the login; the password is never kept.
    LocalDataPlayer::Username(username);
}

void LoginPage::CallBackLogin(const std::string&) {
    HideLoading();
    // Hides at once instead of sliding; a slide-out that CheckFlow then starts on this page finds
    // it inactive and returns. The parent token has to be stored by now, or CheckFlow goes back to
    // the landing page.
    Hide();
    WelcomeManager::Instance()->CheckFlow();
}

void RegisterPage::Start() {
    SignInPage::Start();
    OnClick(registerbtn.get(), [this] { OnConfirmEdit(); });
    OnClick(mergeAccount.get(), nullptr);
    // These checks at the end of editing show or hide a warning but block nothing; OnConfirmEdit
    // tests the values again.
    if (userField) userField->onEndEdit().AddListener([this](const std::string& text) {
        ShowRuleWarning(warningUser.get(), RegexQuick::IsValidMinMaxChar(text), "message_usernameLess4Char");
    });
    if (passField) passField->onEndEdit().AddListener([this](const std::string& text) {
        ShowRuleWarning(warningPass.get(), RegexQuick::IsValidMinMaxChar(text), "message_passLess4Char");
    });
    WireField(emailField.get());
}

void RegisterPage::ShowRuleWarning(engine::Text* warning, bool passes, const std::string& key) {
    if (!warning) return;
    // A passing value hides the label and leaves its old text; a failing one shows the translated
    // message with a star behind it.
    warning->gameObject()->SetActive(!passes);
    if (!passes) warning->text(StringExtension::Translate(key) + "*");
}

void RegisterPage::TweenShow(bool direction) {
    PageBehaviour::TweenShow(direction);
    // Blanks the warnings an earlier visit left behind; the next value that fails its rule writes
    // the text anew.
    Empty(warningUser);
    Empty(warningPass);
    Empty(warningEmail);
}

void RegisterPage::OnConfirmEdit() {
    const std::string username = TextOf(userField);
    const std::string password = TextOf(passField);
    const std::string email = TextOf(emailField);
    std::string warning = ValidateField(username, password);
    // The email is tested only once the other two have passed, so an earlier warning is not
    // overwritten.
    if (warning.empty() && !RegexQuick::IsValidEmail(email)) warning = "message_emailInvalid";
    if (!warning.empty()) return Onboarding::PageFeedback::ShowFieldWarning(warning);
    ShowLoading();
    VorlexNetworkManager::Instance()->Register(
        username, password, email, engine::BindTo(this, [this](std::string reply) { RegisterSuccess(reply); }),
        engine::BindTo(this, [this](std::string report) { CallbackError(report); }));
}

void RegisterPage::RegisterSuccess(const std::string&) {
    engine::Debug::LogWarning("RegisterSuccess");
    // The loading cover goes and the flow goes on whether or not the page is still there; the terms
    // are shown beside a page that is.
    auto showTerms = engine::BindTo(this, [this](VorlexVersions::UserType state) {
        // Built under the page's parent, beside the page, so hiding or sliding the page does not
        // take the panel with it.
        auto* terms = TermAndPrivacyPanel::Build(transform()->parent());
        terms->TermInit(state, [] {
            if (WelcomeManager* manager = WelcomeManager::Instance()) manager->CheckFlow();
        });
    });
    VorlexVersions::Instance()->CheckPolicyVersion([showTerms](VorlexVersions::UserType state) {
        HideLoading();
        if (state == VorlexVersions::UserType::Readed) return WelcomeManager::Instance()->CheckFlow();
        engine::Debug::Log(">>>Show");
        // The new or changed terms must be accepted before the flow goes on.
        showTerms(state);
    });
    // Sent once the policy check has been asked for; it does not wait for the terms to be
    // accepted.
    Onboarding::PageFeedback::SendSignupEnd();
}

} // namespace newUI::Welcome
