#include "backend/net/VorlexNetworkManager.h"

#include "backend/net/LogKeeper.h"
#include "backend/net/LogRedaction.h"
#include "backend/startup/VorlexMaster.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/Loader.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/app/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/net/WWWForm.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/core/PerEngine.h"

#include <charconv>

namespace {

using Request = VorlexNetworkManager::Request;

engine::Ref<VorlexNetworkManager>& SharedInstance() {
    static engine::Ref<VorlexNetworkManager> instance;
    return instance;
}

std::string Setting(const char* key) { return engine::BuildSettings::GetString(key); }

// https, or plain http to this machine.
bool IsAcceptableBase(const std::string& address) {
    if (engine::StartsWith(address, "https://")) return true;
    if (!engine::StartsWith(address, "http://")) return false;
    std::string_view rest = std::string_view(address).substr(7);
    std::string_view host = rest.substr(0, rest.find_first_of("/"));
    if (engine::StartsWith(host, "[::1]")) return host == "[::1]" || host[5] == ':';
    host = host.substr(0, host.find(':'));
    if (host == "localhost") return true;
    if (!engine::StartsWith(host, "127.")) return false;
    return host.find_first_not_of("0123456789.") == std::string_view::npos;
}

// A base address from the master configuration, or the built-in one when it
// gives none or one that is neither https nor loopback.
std::string MasterOrBuiltIn(std::string VorlexMasterData::ServerAddress::*field, const char* builtInKey) {
    auto master = VorlexMaster::Master();
    if (master && master->english_address) {
        const std::string& address = (*master->english_address).*field;
        if (IsAcceptableBase(address)) return address;
        if (!address.empty())
            engine::Debug::LogWarning("[Network] the master configuration's address '" + address +
                                      "' is not https; the built-in address is used");
    }
    return Setting(builtInKey);
}

std::string ErrorText(const engine::WebRequest& request, const std::string& body) {
    return request.error() + "\n" + body;
}

// Steps 3 to 6 of every send: logs the answer, builds the outcome, releases the request.
VorlexNetworkManager::Response Finish(const Request& request) {
    VorlexNetworkManager::Response response;
    const auto& handler = request->downloadHandler();
    response.body = handler ? handler->text() : std::string();
    response.responseCode = request->responseCode();
    response.success = request->result() == engine::WebRequest::Result::Success;
    engine::Debug::Log(engine::Format("[Network] Data received: {0}\n'{1}' uri :{2}",
                                      LogRedaction::LoggableBody(request->url(), response.body),
                                      request->method(), request->url()));
    if (!response.success) {
        engine::Debug::LogError("Error: " + request->error());
        engine::Debug::LogWarning(
            engine::Format("Error Url :[{0}] [{1}][{2}]", request->url(), response.responseCode, request->error()));
        response.errorText = ErrorText(*request, response.body);
    }
    request->Dispose();
    return response;
}

void LogSend(const engine::WebRequest& request) {
    engine::Debug::Log(engine::Format("[Network] SendWebRequest '{0}' uri :{1}", request.method(), request.url()));
}

void Authorize(engine::WebRequest& request, VorlexNetworkManager::Auth auth) {
    if (auth == VorlexNetworkManager::Auth::Parent) request.SetRequestHeader("Authorization", LocalDataPlayer::ParentToken());
    if (auth == VorlexNetworkManager::Auth::Child) request.SetRequestHeader("Authorization", LocalDataPlayer::ChildToken());
}

Request WithJson(Request request, VorlexNetworkManager::Auth auth) {
    Authorize(*request, auth);
    request->SetRequestHeader("Content-Type", "application/json");
    return request;
}

} // namespace

VorlexNetworkManager* VorlexNetworkManager::Instance() { return SharedInstance().get(); }

void VorlexNetworkManager::Awake() {
    if (SharedInstance()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    SharedInstance() = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    serverAddress = static_cast<ServerAddress>(LocalDataPlayer::Server());
    // The shared instance hands failed picture downloads to the client log.
    Quor::Loader::photoAttemptFailed.Add(
        this, [](const std::string& address, const std::string& error) { LogKeeper::Instance()->Log(address, error); });
}

std::string VorlexNetworkManager::PARENTTOKEN() { return LocalDataPlayer::ParentToken(); }
std::string VorlexNetworkManager::CHILDTOKEN() { return LocalDataPlayer::ChildToken(); }
std::string VorlexNetworkManager::Username() { return LocalDataPlayer::Username(); }
std::string VorlexNetworkManager::UserID() { return LocalDataPlayer::ParentID(); }

std::string VorlexNetworkManager::Address() const {
    switch (serverAddress) {
    case ServerAddress::Development: return MasterOrBuiltIn(&VorlexMasterData::ServerAddress::dev, "development_api");
    case ServerAddress::Production: return MasterOrBuiltIn(&VorlexMasterData::ServerAddress::prod, "production_api");
    case ServerAddress::Local: return Setting("local_api");
    case ServerAddress::Internal: return Setting("internal_api");
    case ServerAddress::AWS: break;
    }
    return Setting("development_api");
}

engine::Task<VorlexNetworkManager::Response> VorlexNetworkManager::SendAndLog(Request request) {
    LogSend(*request);
    co_await request->SendWebRequest();
    co_return Finish(request);
}

engine::Task<void> VorlexNetworkManager::SendWebRequestAsync(Request request, TextCallback onSuccess,
                                                             TextCallback onError) {
    Response response = co_await SendAndLog(std::move(request));
    if (response.success)
        QuorSafetyAction::SafeInvoke(onSuccess, response.body);
    else
        QuorSafetyAction::SafeInvoke(onError, response.errorText);
}

engine::Task<std::string> VorlexNetworkManager::SendWebRequestAsync(Request request) {
    Response response = co_await SendAndLog(std::move(request));
    if (!response.success) CheckCodeError(response.errorText, response.responseCode);
    co_return response.body;
}

void VorlexNetworkManager::SendWebRequest(Request request, TextCallback onSuccess, TextCallback onError) {
    if (!onError) onError = &VorlexNetworkManager::CheckError;
    SendWebRequestAsync(std::move(request), std::move(onSuccess), std::move(onError));
}

void VorlexNetworkManager::SendWebRequest(Request request, TextCallback onSuccess, CodeErrorCallback onError) {
    LogSend(*request);
    StartCoroutine(WaitSendWebRequest(std::move(request), [onSuccess, onError](Request done) {
        Response response = Finish(done);
        if (response.success)
            QuorSafetyAction::SafeInvoke(onSuccess, response.body);
        else
            QuorSafetyAction::SafeInvoke(onError, response.errorText, response.responseCode);
    }));
}

engine::IEnumerator VorlexNetworkManager::WaitSendWebRequest(Request request, std::function<void(Request)> done) {
    request->timeout(timeOut);
    co_await request->SendWebRequest();
    QuorSafetyAction::SafeInvoke(done, request);
}

void VorlexNetworkManager::IsConnected(std::function<void(bool)> callback) {
    StartCoroutine(CheckConnection(std::move(callback)));
}

engine::IEnumerator VorlexNetworkManager::CheckConnection(std::function<void(bool)> callback) {
    auto request = engine::WebRequest::Get(Setting("health_check_url"));
    request->timeout(10);
    co_await request->SendWebRequest();
    const bool connected = request->result() == engine::WebRequest::Result::Success;
    request->Dispose();
    QuorSafetyAction::SafeInvoke(callback, connected);
}

void VorlexNetworkManager::GetFilesSizeFromLink(std::vector<FileEntry> entries,
                                                std::function<void(std::int64_t)> callback) {
    StartCoroutine(SumFileSizes(std::move(entries), std::move(callback)));
}

engine::IEnumerator VorlexNetworkManager::SumFileSizes(std::vector<FileEntry> entries,
                                                       std::function<void(std::int64_t)> callback) {
    std::int64_t total = 0;
    for (const FileEntry& entry : entries) {
        auto request = engine::WebRequest::Head(std::get<0>(entry));
        co_await request->SendWebRequest();
        if (request->result() == engine::WebRequest::Result::Success) {
            const std::string length = request->GetResponseHeader("Content-Length").value_or("");
            std::int64_t size = 0;
            auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), size);
            if (error == std::errc() && end == length.data() + length.size()) total += size;
        }
        request->Dispose();
    }
    QuorSafetyAction::SafeInvoke(callback, total);
}

Request VorlexNetworkManager::QueryRequest(const std::string& method, const std::string& url, Auth auth) {
    Request request = method == "GET"      ? engine::WebRequest::Get(url)
                      : method == "DELETE" ? engine::WebRequest::Delete(url)
                                           : engine::WebRequest::Head(url);
    Authorize(*request, auth);
    return request;
}

Request VorlexNetworkManager::FormRequest(const std::string& url,
                                          const std::vector<std::pair<std::string, std::string>>& fields, Auth auth) {
    engine::WWWForm form;
    for (const auto& [name, value] : fields) form.AddField(name, value);
    Request request = engine::WebRequest::Post(url, form);
    Authorize(*request, auth);
    return request;
}

Request VorlexNetworkManager::JsonPutRequest(const std::string& url, const std::string& json, Auth auth) {
    return WithJson(engine::WebRequest::Put(url, std::string_view(json)), auth);
}

Request VorlexNetworkManager::JsonPostRequest(const std::string& url, const std::string& json, Auth auth) {
    return WithJson(engine::WebRequest::Post(url, json, "application/json"), auth);
}

std::string VorlexNetworkManager::FillRoute(std::string path,
                                            const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [name, value] : values) {
        const std::string placeholder = "[" + name + "]";
        const std::string encoded = engine::WebRequest::EscapeURL(value);
        for (auto at = path.find(placeholder); at != std::string::npos; at = path.find(placeholder, at + encoded.size()))
            path.replace(at, placeholder.size(), encoded);
    }
    return path;
}

std::string VorlexNetworkManager::Query(const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::string query;
    for (const auto& [name, value] : parameters)
        query += (query.empty() ? "?" : "&") + engine::WebRequest::EscapeURL(name) + "=" +
                 engine::WebRequest::EscapeURL(value);
    return query;
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics
    vorlexNetworkManagerStatics(VorlexNetworkManager::checkErrorHandler, VorlexNetworkManager::checkCodeErrorHandler);

} // namespace
