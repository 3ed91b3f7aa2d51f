#include "backend/net/LogKeeper.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"

#include <algorithm>

namespace {

constexpr const char* kFileName = "TextureError";
constexpr const char* kFolder = "Resources/Save/";

} // namespace

void LogKeeper::Initial() {
    const auto text = Quor::Services::ReadJson(kFileName, kFolder);
    if (!text || text->empty()) return;
    auto parsed = engine::JsonUtility::FromJson<std::vector<std::string>>(*text);
    if (parsed)
        list = std::move(*parsed);
    else
        engine::Debug::LogWarning(std::string(kFileName) + " does not read: " + parsed.error());
}

void LogKeeper::Log(const std::string& link, const std::string& error) {
    const std::string address = DownloadFuntion::RevertCoundsFront(link);
    if (std::find(list.begin(), list.end(), address) != list.end()) return;
    list.push_back(address);
    Quor::Services::WriteJson(engine::JsonUtility::Dump(engine::JsonValue(list)), kFileName, kFolder);
    if (auto* network = VorlexNetworkManager::Instance())
        network->SendLog(engine::JsonValue{{"link_error", address}, {"error_message", error}});
}
