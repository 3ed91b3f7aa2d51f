// The failure handlers of VorlexNetworkManager, the token check and the client-log post.
#include "backend/net/LogRedaction.h"
#include "backend/net/VorlexNetworkManager.h"

#include "backend/localization/StringExtension.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "seams/school/UserData.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// Texts the server and the web layer use for a session that is no longer valid.
constexpr std::array<std::string_view, 8> kTokenErrors = {
    "token SignatureExpired", "token invalid",         "unauthorise access",   "Unauthorized",
    "Token expired",          "Invalid token",         "Session key not match", "User not found.",
};

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The dialog every handled failure ends in: one OK that leaves for onboarding.
void ShowFailureDialog(const std::string& report) {
    const std::string message = StringExtension::Translate(report, true);
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(
        VorlexDialog::Type::Fail, message, VorlexDialog::ButtonType::SubmitOnly,
        [] {
            if (auto* panel = LoadingPanel::Instance()) panel->Hide();
            if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::Onboarding);
        },
        nullptr);
}

} // namespace

void VorlexNetworkManager::CheckReport(const std::string& report) {
    for (std::string_view phrase : kTokenErrors) {
        if (!Contains(report, phrase)) continue;
        engine::Debug::LogWarning("TokenInvalid: " + LogRedaction::LoggableReport(report));
        removeToken();
        return;
    }
    const char* prefix = Contains(report, "not verified") ? "Fail verified: " : "Unavailable: ";
    engine::Debug::LogWarning(prefix + LogRedaction::LoggableReport(report));
}

void VorlexNetworkManager::removeToken() {
    LocalDataPlayer::ParentToken("");
    LocalDataPlayer::ChildToken("");
    LocalDataPlayer::ParentID("");
    // Only the record in memory: its stored copy is rewritten when it next changes.
    if (auto wexa = LocalDataPlayer::WexaUserData()) wexa->token = "";
}

void VorlexNetworkManager::CheckError(const std::string& report) {
    if (checkErrorHandler) return checkErrorHandler(report);
    CheckReport(report);
    ShowFailureDialog(report);
}

void VorlexNetworkManager::CheckCodeError(const std::string& report, std::int64_t errorCode) {
    if (checkCodeErrorHandler) return checkCodeErrorHandler(report, errorCode);
    if (errorCode == 401 || errorCode == 403)
        removeToken();
    else
        CheckReport(report);
    ShowFailureDialog(report);
}

VorlexNetworkManager::TextCallback VorlexNetworkManager::AfterCheckError(TextCallback onError) {
    return [onError = std::move(onError)](std::string report) {
        CheckError(report);
        QuorSafetyAction::SafeInvoke(onError, report);
    };
}

VorlexNetworkManager::TextCallback VorlexNetworkManager::LogFailure(std::string what) {
    return [what = std::move(what)](std::string report) {
        engine::Debug::LogWarning("[Network] " + what + " failed: " + LogRedaction::LoggableReport(report));
    };
}

void VorlexNetworkManager::SendLog(const engine::JsonValue& form) {
    if (LocalDataPlayer::ActiveWexa()) return;
    const std::string json = engine::JsonUtility::Dump(form);
    engine::Debug::Log(json);
    // A report of a broken download must not send the user away from what they are doing.
    SendWebRequest(JsonPostRequest(Url("client_log"), json, Auth::Parent), nullptr, LogFailure("the client log"));
}
