#include "backend/startup/VorlexMaster.h"

#include "backend/net/VorlexNetworkManager.h"

#include "engine/app/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/PerEngine.h"
#include "engine/json/JsonUtility.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

constexpr const char* kPreference = "VorlexMaster";

// The master of this run, dropped whenever a new engine has started.
struct RunMaster {
    std::optional<VorlexMasterData> master;
};
std::optional<VorlexMasterData>& Current() { return engine::PerEngineState<RunMaster>().master; }

// A master record, or nothing for a text that is not a JSON object of that form.
std::optional<VorlexMasterData> Parse(const std::string& text) {
    auto json = engine::JsonUtility::Parse(text);
    if (!json || !json->is_object()) return std::nullopt;
    auto master = engine::JsonUtility::FromJsonValue<VorlexMasterData>(*json);
    if (!master) return std::nullopt;
    return std::move(*master);
}

} // namespace

engine::Task<bool> VorlexMaster::Init() {
    auto request = engine::WebRequest::Get(engine::BuildSettings::GetString("master_bucket") + "vorlex_master.json");
    request->SetRequestHeader("Content-Type", "application/json");
    VorlexNetworkManager::Response response = co_await VorlexNetworkManager::SendAndLog(request);
    if (!response.success) {
        // No failure dialog: its OK would leave the splash for onboarding while the start-up goes on.
        engine::Debug::LogWarning("VorlexMaster: the master configuration could not be fetched; the last good copy is kept");
        co_return Master().has_value();
    }
    auto master = Parse(response.body);
    if (!master) {
        engine::Debug::LogWarning("VorlexMaster: the fetched master configuration does not parse; the last good copy is kept");
        co_return Master().has_value();
    }
    engine::PlayerPrefs::SetString(kPreference, response.body);
    Current() = std::move(master);
    co_return true;
}

std::optional<VorlexMasterData> VorlexMaster::Master() {
    auto& master = Current();
    if (master) return master;
    const std::string stored = engine::PlayerPrefs::GetString(kPreference);
    if (stored.empty()) {
        engine::Debug::LogWarning("true means this service is available, false means this service is not available");
        return std::nullopt;
    }
    master = Parse(stored);
    return master;
}

void VorlexMaster::Forget() {
    engine::PlayerPrefs::DeleteKey(kPreference);
    Current().reset();
}
