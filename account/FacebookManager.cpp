#include "account/FacebookManager.h"

#include "backend/localization/StringExtension.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/app/BuildSettings.h"
#include "engine/core/Debug.h"

namespace {

const std::vector<std::string> kReadPermissions = {"public_profile", "email"};

const char* BoolText(bool value) { return value ? "True" : "False"; }

void LogStates() {
    engine::Debug::Log(std::string("OnInitComplete Called IsLoggedIn='") + BoolText(engine::SocialLogin::IsLoggedIn()) +
                       "' IsInitialized='" + BoolText(engine::SocialLogin::IsInitialized()) + "'");
}

void LogInitRequest() {
    engine::Debug::Log("Facebook SDK initialization requested, app id " +
                       engine::BuildSettings::GetString("facebook_app_id"));
}

// A translated message in the System dialog with its one OK button.
void ShowSystemDialog(const std::string& key, std::function<void()> onOk) {
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::System, StringExtension::Translate(key),
                       VorlexDialog::ButtonType::SubmitOnly, std::move(onOk), nullptr);
}

} // namespace

void FacebookManager::InitFacebook() {
    LogInitRequest();
    if (engine::SocialLogin::IsInitialized()) {
        engine::Debug::Log("Already Initialized");
        return;
    }
    engine::SocialLogin::Init(&FacebookManager::OnInitComplete);
}

void FacebookManager::OnInitComplete() { LogStates(); }

void FacebookManager::LoginWithFacebook() { ContinueLogin(false); }

// One pass of the sign-in; the SDK's completions start the next pass, so the
// chain goes on by itself once the SDK is ready or the network login is done.
void FacebookManager::ContinueLogin(bool initTried) {
    LogStates();
    if (!engine::SocialLogin::IsInitialized()) {
        if (initTried) {
            // The SDK could not be initialised: retrying would loop for ever.
            engine::Debug::LogError("Facebook SDK initialization failed");
            ShowSystemDialog("message_ErrorFacebook", nullptr);
            return;
        }
        LogInitRequest();
        engine::SocialLogin::Init([] { Instance()->ContinueLogin(true); });
        return;
    }
    if (!engine::SocialLogin::IsLoggedIn()) {
        engine::SocialLogin::LogInWithReadPermissions(
            kReadPermissions, [](const engine::SocialLogin::LoginResult& result) { Instance()->OnNetworkLogin(result); });
        return;
    }
    const std::string token = LocalDataPlayer::FBToken();
    if (token.empty()) {
        // Logged in to the network without a kept token: log out so that the
        // next attempt starts a fresh network login.
        ShowSystemDialog("message_ErrorFacebook", [] { engine::SocialLogin::LogOut(); });
        return;
    }
    VorlexNetworkManager::Instance()->LoginWithFacebook(token, CallBackSuccess, CallbackError);
}

void FacebookManager::OnNetworkLogin(const engine::SocialLogin::LoginResult& result) {
    if (!result.Error.empty()) engine::Debug::Log("Result facebook Error message :" + result.Error);
    if (result.AccessToken) {
        LocalDataPlayer::FBToken(result.AccessToken->TokenString);
        ContinueLogin(true);
        return;
    }
    engine::Debug::LogWarning("Facebook AccessToken Null");
    ShowSystemDialog("message_CannotLoginFacebook", nullptr);
}

void FacebookManager::FacebookLogin() {
    engine::Debug::Log("CallFBLogin...");
    engine::SocialLogin::LogInWithReadPermissions(kReadPermissions, &FacebookManager::OnLoginResult);
}

void FacebookManager::OnLoginResult(const engine::SocialLogin::LoginResult&) {
    if (auto token = engine::SocialLogin::CurrentAccessToken(); token && engine::SocialLogin::IsLoggedIn())
        LocalDataPlayer::FBToken(token->TokenString);
}

void FacebookManager::FacebookLogout() {
    engine::Debug::Log("CallFBLogout...");
    engine::SocialLogin::LogOut();
}
