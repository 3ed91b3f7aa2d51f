#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingSceneManager.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/startup/VorlexVersions.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Strings.h"
#include "engine/core/PerEngine.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace {

// An absolute address a request can be made for: "scheme://host..." with no
// blanks or control characters.
bool IsRequestable(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
    const auto separator = url.find("://");
    if (separator == std::string_view::npos || separator == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return false;
    const std::string_view scheme = url.substr(0, separator);
    if (!std::all_of(scheme.begin(), scheme.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }))
        return false;
    const std::string_view rest = url.substr(separator + 3);
    return !rest.empty() && rest.find_first_of("/?#") != 0;
}

void ShowSystemDialog(const std::string& message, std::function<void()> onOk) {
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::System, message, VorlexDialog::ButtonType::SubmitOnly, std::move(onOk),
                       nullptr);
}

} // namespace

bool ValidateData::ValidateGame_Type_And_ID(const std::string& game_type, const std::string& game_id) {
    if (!engine::IsNullOrWhiteSpace(game_type) && !engine::IsNullOrWhiteSpace(game_id)) return true;
    ShowSystemDialog("Empty game_type or game_id  \n> Fix on Web Tools", &ValidateData::OpenHome);
    return false;
}

void ValidateData::OpenHome() {
    if (loadScene) return loadScene(SceneName::newLearningPath, engine::LoadSceneMode::Single);
    if (auto* loading = LoadingScreenManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

void ValidateData::Link(const std::vector<std::string>& urls, std::function<void()> callbackSuccess) {
    Link(urls, std::move(callbackSuccess), UrlCallback());
}

void ValidateData::Link(const std::vector<std::string>& urls, std::function<void()> callbackSuccess,
                        UrlCallback callbackError) {
    // Outside test mode the success is the caller's and is handed on regardless; the checks need the
    // validator, which is gone with the scene that asked, and its game with it.
    auto check = engine::BindTo(this, [this, urls, callbackSuccess, callbackError] {
        std::vector<std::string> distinct;
        std::unordered_set<std::string> listed;
        for (const std::string& url : urls)
            if (listed.insert(url).second) distinct.push_back(url);
        auto report = [callbackSuccess, callbackError](std::string url) {
            const std::string message = "Invalid [URL] Fix on Web Tools\n'" + url + "'";
            engine::Debug::Log(message);
            if (callbackError) return callbackError(url);
            ShowSystemDialog(message, callbackSuccess);
        };
        ValidateURL(std::move(distinct), callbackSuccess, std::move(report));
    });
    VorlexVersions::Instance()->DebugMode([check, callbackSuccess](bool testMode) {
        if (!testMode) return QuorSafetyAction::SafeInvoke(callbackSuccess);
        check();
    });
}

void ValidateData::ValidateURL(std::vector<std::string> urls, std::function<void()> callbackSuccess,
                               UrlCallback callbackError) {
    ValidateFrom(std::make_shared<const std::vector<std::string>>(std::move(urls)), 0, std::move(callbackSuccess),
                 std::move(callbackError));
}

void ValidateData::ValidateFrom(std::shared_ptr<const std::vector<std::string>> urls, std::size_t next,
                                std::function<void()> callbackSuccess, UrlCallback callbackError) {
    while (next < urls->size() && (*urls)[next].empty()) ++next;
    if (next == urls->size()) return QuorSafetyAction::SafeInvoke(callbackSuccess);
    const std::string& url = (*urls)[next];
    ValidateURL(
        url,
        [this, urls, next, callbackSuccess, callbackError] {
            ValidateFrom(urls, next + 1, callbackSuccess, callbackError);
        },
        callbackError);
}

void ValidateData::ValidateURL(const std::string& url, std::function<void()> callbackSuccess,
                               UrlCallback callbackError) {
    VorlexNetworkManager* network = VorlexNetworkManager::Instance();
    if (!IsRequestable(url) || !network) {
        engine::Debug::LogError("[ValidateData] no request can be made for '" + url + "'");
        return QuorSafetyAction::SafeInvoke(callbackError, url);
    }
    auto done = [url, callbackSuccess, callbackError](VorlexNetworkManager::Request request) {
        // An error page announces its length too: only an answer that succeeded counts.
        const bool found = request->result() == engine::WebRequest::Result::Success &&
                           !request->GetResponseHeader("Content-Length").value_or("").empty();
        request->Dispose();
        if (found)
            QuorSafetyAction::SafeInvoke(callbackSuccess);
        else
            QuorSafetyAction::SafeInvoke(callbackError, url);
    };
    StartCoroutine(network->WaitSendWebRequest(engine::WebRequest::Head(url), std::move(done)));
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics validateDataStatics(ValidateData::loadScene);

} // namespace
