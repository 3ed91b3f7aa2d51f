#include "school/WexaNetworkManager.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/startup/VorlexMaster.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/app/BuildSettings.h"
#include "engine/core/Task.h"
#include "engine/net/WebRequest.h"

#include <memory>
#include <utility>

namespace {

using Request = std::shared_ptr<engine::WebRequest>;

std::string Token() {
    auto user = LocalDataPlayer::WexaUserData();
    return user && user->token ? *user->token : std::string();
}

enum class OnFailure { AlsoDefault, Instead };

engine::Task<void> Send(Request request, WexaNetworkManager::TextCallback callback,
                        WexaNetworkManager::TextCallback onError = {}, OnFailure mode = OnFailure::AlsoDefault) {
    request->SetRequestHeader("Authorization", Token());
    VorlexNetworkManager::Response response = co_await VorlexNetworkManager::SendAndLog(std::move(request));
    if (response.success) {
        QuorSafetyAction::SafeInvoke(callback, response.body);
        co_return;
    }
    if (!onError || mode == OnFailure::AlsoDefault) VorlexNetworkManager::CheckError(response.errorText);
    QuorSafetyAction::SafeInvoke(onError, response.errorText);
}

std::string Url(const std::string& path) { return WexaNetworkManager::BaseAddress() + path; }

Request JsonPost(const std::string& path, const std::string& json) {
    Request request = engine::WebRequest::Post(Url(path), json, "application/json");
    request->SetRequestHeader("Content-Type", "application/json");
    return request;
}

} // namespace

std::string WexaNetworkManager::BaseAddress() {
    auto master = VorlexMaster::Master();
    if (master && master->wexa_address && !master->wexa_address->prod.empty()) return master->wexa_address->prod;
    return engine::BuildSettings::GetString("wexa_api");
}

void WexaNetworkManager::GetDicSpkTag(std::int32_t amount, TextCallback callback, TextCallback onError) {
    Send(engine::WebRequest::Get(Url("phonic/tag?amount=" + std::to_string(amount))), std::move(callback),
         std::move(onError));
}

void WexaNetworkManager::GetPhonicDataById(const std::string& id, TextCallback callback, TextCallback onError) {
    Send(engine::WebRequest::Get(Url("phonic/get?phonic_id=" + engine::WebRequest::EscapeURL(id))), std::move(callback),
         std::move(onError));
}

void WexaNetworkManager::GetPhonicGroupById(const std::string& id, TextCallback callback, TextCallback onError) {
    Send(engine::WebRequest::Get(Url("phonic/group/" + engine::WebRequest::EscapeURL(id))), std::move(callback),
         std::move(onError));
}

void WexaNetworkManager::GetAssignments(TextCallback callback, TextCallback onError) {
    auto user = LocalDataPlayer::WexaUserData();
    const std::string role = user && user->role ? *user->role : std::string();
    Send(engine::WebRequest::Get(Url("assignment/" + engine::WebRequest::EscapeURL(role))), std::move(callback),
         std::move(onError));
}

void WexaNetworkManager::PostEvent(const std::string& json) { Send(JsonPost("event", json), {}); }

void WexaNetworkManager::PostAssignmentRecord(const std::string& json, TextCallback callback, TextCallback onError) {
    Send(JsonPost("assignmentrecord", json), std::move(callback), std::move(onError), OnFailure::Instead);
}

void WexaNetworkManager::GetAssignmentReport(const std::string& assignment_id, TextCallback callback) {
    Send(engine::WebRequest::Get(Url("assignmentrecord/report/" + engine::WebRequest::EscapeURL(assignment_id))),
         std::move(callback));
}
