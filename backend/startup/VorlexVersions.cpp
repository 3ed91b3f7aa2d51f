/*
 * Fetches the server status and then the version record, and answers from that record which files,
 * policy and bundle address apply. Callers that go through GetServerStatus are answered at once
 * when JsonVersionData is filled; otherwise they queue in versionEvent until Request reaches
 * Answer. Resource downloads are handed to a VersionLoader on its own object, and the entry list
 * on disk decides what the next check fetches. GetBundleUri and ReadJsonResourcesFiles do not
 * wait: without a record they return the default link or nothing.
 */
#include "backend/startup/VorlexVersions.h"

#include "backend/localization/LocalizationService.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/startup/SplashScreenForGame.h"
#include "backend/startup/VersionLoader.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/Services.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/files/Files.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

using FileInfo = VorlexVersions::VersionData::FileInfo;

constexpr const char* kVersionsFile = "VorlexVersions";
// The entry list of the last successful download run, unlike the version record, which is stored
// without waiting for any resource file.
constexpr const char* kResourcesFile = "ResourcesFiles";

std::optional<VorlexVersions::VersionData> ParseRecord(const std::string& text) {
    auto parsed = engine::JsonUtility::FromJson<VorlexVersions::VersionData>(text);
    if (!parsed) return std::nullopt;
    return std::move(*parsed);
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// One GET of a route without a token; the body, or nothing after the default failure handling.
engine::Task<std::optional<std::string>> Get(const std::string& routePath) {
    VorlexNetworkManager* network = VorlexNetworkManager::Instance();
    if (!network) {
        engine::Debug::LogError("VorlexVersions: no VorlexNetworkManager to ask " + routePath);
        co_return std::nullopt;
    }
    auto request = VorlexNetworkManager::QueryRequest("GET", network->Address() + routePath,
                                                      VorlexNetworkManager::Auth::None);
    VorlexNetworkManager::Response response = co_await VorlexNetworkManager::SendAndLog(request);
    if (!response.success) {
        VorlexNetworkManager::CheckError(response.errorText);
        co_return std::nullopt;
    }
    co_return response.body;
}

// A status that never comes must not hold the callers of DebugMode for ever: once the
// start-up's own bound has run out, the build counts as not in test mode.
engine::Task<void> NotInTestModeAfterWait(std::function<void(bool)> answer) {
    co_await engine::Delay(static_cast<int>(SplashScreenForGame::kWatchdogSeconds * 1000.0f));
    engine::Debug::LogWarning("VorlexVersions: no server status in time: not in test mode");
    answer(false);
}

} // namespace

void VorlexVersions::Initial() { Request(); }

engine::Task<void> VorlexVersions::Request() {
    const VorlexNetworkManager::Route route;
    auto status = co_await Get(route.SERVER_STATUS);
    // Stays empty when the body is not a JSON object with a boolean "status"; that counts as a
    // failed request, not as Off.
    std::optional<bool> up;
    if (status) {
        auto json = engine::JsonUtility::Parse(*status);
        if (json && json->is_object() && json->contains("status") && (*json)["status"].is_boolean())
            up = (*json)["status"].get<bool>();
    }
    if (!up) {
        // A request that failed was already handled in Get, so only a body that arrived but cannot
        // be read is logged here.
        if (status) engine::Debug::LogError("VorlexVersions: the server status does not read: " + *status);
        failed_ = true;
        co_return;
    }
    // Off does not end the request: the waiting callers are answered only after the record below
    // has arrived too.
    serverStatus = *up ? ServerStatus::On : ServerStatus::Off;

    auto text = co_await Get(route.SERVER);
    auto received = text ? ParseRecord(*text) : std::nullopt;
    if (!received) {
        if (text) engine::Debug::LogError("VorlexVersions: the version record does not read: " + *text);
        // Takes back the On or Off set above, so no status stands without a record beside it.
        serverStatus = ServerStatus::Updating;
        failed_ = true;
        co_return;
    }
    // From here on GetServerStatus answers at once instead of queueing. The text is kept as
    // received and parsed again by each reader.
    JsonVersionData = *text;

    // A missing stamp reads as null and so differs from any stamp that is present.
    const VersionData cached = Quor::Services::ReadJson<VersionData>(kVersionsFile, "").value_or(VersionData{});
    // Only inequality is tested, so an older stamp counts as a change as well. The localization
    // stamp is compared only inside this branch, so a new one takes effect only together with a
    // new updated_at.
    if (received->updated_at != cached.updated_at) {
        engine::Debug::Log("UpdateAt");
        if (received->updated_localized != cached.updated_localized) {
            engine::Debug::Log("Update Localization");
            Localization::LocalizationService::DownloadUpdate(received->localized_files);
        }
        Quor::Services::WriteJson(JsonVersionData, kVersionsFile, "");
    }
    Answer();
}

// Must run after JsonVersionData is set. A callback that calls GetServerStatus again during Invoke
// is then answered directly and does not land in the list that RemoveAll clears.
void VorlexVersions::Answer() {
    versionEvent.Invoke(serverStatus, Received().value_or(VersionData{}));
    versionEvent.RemoveAll();
}

std::optional<VorlexVersions::VersionData> VorlexVersions::Received() const {
    if (JsonVersionData.empty()) return std::nullopt;
    return ParseRecord(JsonVersionData);
}

void VorlexVersions::GetServerStatus(StatusCallback callback) {
    if (!callback) return;
    if (!JsonVersionData.empty()) {
        callback(serverStatus, Received().value_or(VersionData{}));
        return;
    }
    // Queued before a retry starts, so the retry cannot answer ahead of it. The exchange below
    // also clears failed_, so callers arriving while the retry runs only queue and start no second
    // request.
    versionEvent.Add(std::move(callback));
    // The previous request failed: this caller's wait asks the server again.
    if (std::exchange(failed_, false)) Request();
}

void VorlexVersions::CheckDownloadFiles(std::function<void()> callback, std::function<void(float)> progress) {
    GetServerStatus([this, callback, progress](ServerStatus, VersionData data) {
        const std::vector<FileInfo> cached =
            Quor::Services::ReadJson<std::vector<FileInfo>>(kResourcesFile, "").value_or(std::vector<FileInfo>{});
        // With a and b cached under matching stamps and a record of a, b and c, index 2 lies past
        // the cached list and only c is fetched.
        std::vector<FileInfo> changed;
        // Entries are matched by position, not by name.
        for (std::size_t i = 0; i < data.resources_files.size(); ++i)
            if (i >= cached.size() || data.resources_files[i].updated_at != cached[i].updated_at)
                changed.push_back(data.resources_files[i]);
        // With nothing to fetch, the callback runs without a Loader object and the stored list
        // stays as it is.
        if (changed.empty()) {
            QuorSafetyAction::SafeInvoke(callback);
            return;
        }
        // The full list goes along as the second argument, so the list written afterwards also
        // names the entries that had not changed.
        Download(std::move(changed), data.resources_files, callback, progress);
    });
}

void VorlexVersions::ForceDownloadFiles(std::function<void()> callback) {
    GetServerStatus([this, callback](ServerStatus, VersionData data) {
        if (data.resources_files.empty()) {
            QuorSafetyAction::SafeInvoke(callback);
            return;
        }
        // The same list serves as both arguments: every entry is fetched whatever its cached stamp
        // says.
        Download(data.resources_files, data.resources_files, callback, nullptr);
    });
}

void VorlexVersions::Download(std::vector<FileInfo> files, std::vector<FileInfo> all, std::function<void()> callback,
                              std::function<void(float)> progress) {
    // The earlier value is remembered so that both endings of the run put it back instead of
    // assuming it was false.
    const bool runInBackground = engine::Application::runInBackground();
    engine::Application::runInBackground(true);
    auto restore = [runInBackground] { engine::Application::runInBackground(runInBackground); };
    engine::GameObject* object = engine::GameObject::Create("Loader");
    engine::Object::DontDestroyOnLoad(object);
    auto* loader = object->AddComponent<VersionLoader>();
    loader->resources_files = std::move(files);
    loader->OnProgress = std::move(progress);
    // The list is written once every changed file is on the device; an entry whose path the
    // guard refused was never fetched, so the list does not name it.
    std::erase_if(all, [](const FileInfo& file) { return !VersionLoader::Target(file); });
    loader->callbackSuccess = [restore, callback, all = std::move(all)] {
        restore();
        QuorSafetyAction::SafeInvoke(callback);
        Quor::Services::WriteJson(engine::JsonUtility::ToJson(all), kResourcesFile, "");
    };
    // A failed run only restores the background setting. The stored list keeps its old stamps, so
    // the next check against the same record selects the same files again.
    loader->callbackFailure = restore;
}

std::optional<std::string> VorlexVersions::ReadJsonResourcesFiles(const std::string& fileName) const {
    auto data = Received();
    if (!data) {
        engine::Debug::Log("!!!Please wait Initial");
        return std::nullopt;
    }
    // The name must match exactly, and the first of several equal names wins.
    auto entry = std::find_if(data->resources_files.begin(), data->resources_files.end(),
                              [&](const FileInfo& file) { return file.name == fileName; });
    if (entry == data->resources_files.end()) {
        engine::Debug::Log("!!!Not Exist File in resources_files [" + fileName + "]");
        return std::nullopt;
    }
    // The folder is the path with the file name cut out, and the extension is removed and added
    // again so that it appears once. For the name "levels.json" and the path "texts/levels.json"
    // this gives the folder "texts/", the base name "levels" and the file "levels.json".
    std::string folder = entry->path;
    if (auto at = folder.find(fileName); at != std::string::npos) folder.erase(at, fileName.size());
    std::string baseName = entry->name;
    if (auto at = baseName.find(".json"); at != std::string::npos) baseName.erase(at, 5);
    auto file = Quor::Services::ResolvePath(folder, baseName + ".json");
    // A path that does not resolve, a missing file and a failed read all end as an empty result.
    auto text = file && engine::Files::FileExists(*file) ? engine::Files::ReadText(*file) : std::nullopt;
    if (!text) engine::Debug::Log("!!!Not Exist File in path [" + fileName + "]");
    return text;
}

void VorlexVersions::CheckPolicyVersion(std::function<void(UserType)> callback) {
    GetServerStatus([callback](ServerStatus, VersionData data) {
        auto user = LocalDataPlayer::UserData();
        // No user or an empty stored policy gives New. With "2" in the record, a stored "2" gives
        // Readed and a stored "1" gives Update.
        UserType type = !user || user->policy.empty() ? UserType::New
                        : user->policy == data.policy ? UserType::Readed
                                                      : UserType::Update;
        QuorSafetyAction::SafeInvoke(callback, type);
    });
}

// Sends the record's policy for the current parent once the record is in. Both reply callbacks are
// empty, so the caller learns no outcome, and the local user data is not changed here.
void VorlexVersions::SavePolicyVersion() {
    GetServerStatus([](ServerStatus, VersionData data) {
        VorlexNetworkManager* network = VorlexNetworkManager::Instance();
        if (!network) return;
        engine::JsonValue body = engine::JsonValue::object();
        body["id"] = LocalDataPlayer::ParentID();
        body["policy"] = data.policy;
        network->SendWebRequest(VorlexNetworkManager::JsonPutRequest(network->Address() + network->route.USER,
                                                                     body.dump(), VorlexNetworkManager::Auth::Parent),
                                VorlexNetworkManager::TextCallback{}, VorlexNetworkManager::TextCallback{});
    });
}

void VorlexVersions::DebugMode(std::function<void(bool)> callback) {
    // The first of the record and the time-out answers; the other finds the answer given.
    auto answered = std::make_shared<bool>(false);
    // The flag is shared because copies of this lambda sit in the waiting list and in the timer,
    // and both can outlive this call.
    auto answer = [callback, answered](bool testMode) {
        if (std::exchange(*answered, true)) return;
        QuorSafetyAction::SafeInvoke(callback, testMode);
    };
    GetServerStatus(
        [answer](ServerStatus, VersionData data) { answer(Contains(data.report, engine::Application::version())); });
    // A record that was already in has answered inside the call above, and then no timer is
    // started.
    if (!*answered) NotInTestModeAfterWait(std::move(answer));
}

std::string VorlexVersions::GetBundleUri(const std::string& default_link) const {
    auto data = Received();
    if (!data) return default_link;
    // A version listed in report takes bundle_dev_uri. If that one is empty the result is
    // default_link, not bundle_uri.
    const std::string& chosen =
        Contains(data->report, engine::Application::version()) ? data->bundle_dev_uri : data->bundle_uri;
    return chosen.empty() ? default_link : chosen;
}

std::string VorlexVersions::GetVersionText() const {
    static constexpr const char* kLetters[] = {"D", "P", "A", "L", "I"};
    VorlexNetworkManager* network = VorlexNetworkManager::Instance();
    // Without a network manager the server kind comes from the locally stored setting.
    const int kind = network ? static_cast<int>(network->serverAddress) : LocalDataPlayer::Server();
    // Kinds 0 to 4 select a letter, so version 1.2 with kind 1 reads "V.1.2 P"; any other kind
    // leaves the letter blank instead of reading past the array.
    const char* letter = kind >= 0 && kind < 5 ? kLetters[kind] : "";
    return engine::Format("V.{0} {1}", engine::Application::version(), letter);
}
