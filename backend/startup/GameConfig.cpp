/*
 * Keeps the remote configuration and answers lookups from it. Initial loads the cached record
 * first, so there are values before the network answers, then asks for a new one, which Receive
 * checks, stores and puts into configData. The speech service key goes its own way: it is cut from
 * the record before the cache file is written, held in the key store, and put back by ReadCache.
 * GetLoadSceneName builds on GetSceneConfig to turn a game key into a scene.
 */
#include "backend/startup/GameConfig.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/Services.h"

#include "engine/app/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/platform/KeyStore.h"
#include "engine/text/Strings.h"

#include <stdexcept>

namespace {

constexpr const char* kCacheName = "GameConfig";
constexpr const char* kCacheFolder = "Resources/Config";

// Takes the speech service key out of a received record and keeps it in the
// key store; a record without a key removes the stored one.
void MoveSpeechKeyToKeyStore(engine::JsonValue& record) {
    std::string key;
    auto azure = record.find("azure");
    if (azure != record.end() && azure->is_object()) {
        auto entry = azure->find("speech_services_key");
        if (entry != azure->end()) {
            // An entry that is not a string is erased as well but leaves key empty, so the stored
            // key is removed below.
            if (entry->is_string()) key = entry->get<std::string>();
            azure->erase(entry);
        }
    }
    // If the key store refuses the key, Receive still has it in the parsed record, but the next
    // start cannot restore it from the cache.
    if (key.empty())
        engine::KeyStore::Delete(GameConfig::kSpeechKeySecret);
    else if (!engine::KeyStore::Set(GameConfig::kSpeechKeySecret, key))
        engine::Debug::LogWarning("GameConfig: the speech service key is kept for this run only");
}

GameConfigData ReadCache() {
    GameConfigData record = Quor::Services::ReadJson<GameConfigData>(kCacheName, kCacheFolder).value_or(GameConfigData{});
    // The key is put back only into a record with an azure section; without a cache file the
    // defaults are used.
    if (record.azure)
        if (auto key = engine::KeyStore::Get(GameConfig::kSpeechKeySecret)) record.azure->speech_services_key = *key;
    return record;
}

std::optional<SceneName> ParseSceneName(const std::string& text) {
    const std::string trimmed = engine::Trim(text);
    // Case and surrounding spaces do not matter: " quiztogoal " finds an entry named QuizToGoal.
    for (const auto& entry : engine::EnumEntries<SceneName>())
        if (engine::Equals(entry.name, trimmed, engine::StringComparison::OrdinalIgnoreCase)) return entry.value;
    return std::nullopt;
}

// The file name of a scene path: after the last "/", before the last ".".
std::string SceneFileName(const std::string& path) {
    // "Assets/Scenes/Home.unity" becomes "Home.unity" and then "Home". Without a slash the search
    // gives npos, and npos + 1 wraps to 0, so the whole text is kept.
    std::string name = path.substr(path.find_last_of('/') + 1);
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

GameConfig::~GameConfig() {
    // Both hooks capture this object, so they are cleared before it goes; a later call would
    // otherwise reach a destroyed object.
    DownloadFuntion::remoteConfigValue = nullptr;
    LocalDataPlayer::wexaSpeechLabPinyinHide = nullptr;
}

void GameConfig::Initial() {
    configData = ReadCache();
    DownloadFuntion::remoteConfigValue = [this](const std::string& key) -> std::string {
        // The record is converted anew on each call, so the hook sees whatever Receive stored
        // last. A missing key or a value that is not a string gives an empty string.
        const engine::JsonValue record = engine::JsonUtility::ToJsonValue(configData);
        auto entry = record.find(key);
        return entry != record.end() && entry->is_string() ? entry->get<std::string>() : std::string();
    };
    LocalDataPlayer::wexaSpeechLabPinyinHide = [this] { return configData.wexa_speechLab_pinyin_hide; };
    // Without a network manager no request is made and the cached record stays in use.
    if (VorlexNetworkManager* network = VorlexNetworkManager::Instance())
        network->GetConfig_Lobby([this](std::string answer) { Receive(answer); });
}

void GameConfig::Receive(const std::string& answer) {
    // The answer is a list whose first record is the configuration. Nothing of
    // it is logged here: it carries the speech service key.
    auto list = engine::JsonUtility::Parse(answer);
    // This check and the parse below return before anything is stored, so a bad answer leaves the
    // current record, the cache and the stored key as they were.
    if (!list || !list->is_array() || list->empty() || !(*list)[0].is_object()) {
        engine::Debug::LogError("GameConfig: the answer of config_onboarding holds no configuration record");
        return;
    }
    engine::JsonValue record = (*list)[0];
    auto parsed = engine::JsonUtility::FromJsonValue<GameConfigData>(record);
    if (!parsed) {
        engine::Debug::LogError("GameConfig: the configuration record does not read: " + parsed.error());
        return;
    }
    // The order matters. The record was parsed with the key still in it, so the running app has
    // the key; it must be taken out before WriteJson, or it would end up in the cache file.
    MoveSpeechKeyToKeyStore(record);
    Quor::Services::WriteJson(engine::JsonUtility::Dump(record), kCacheName, kCacheFolder);
    configData = std::move(*parsed);
}

void GameConfig::Init() { engine::Debug::Log("hello world"); }

// The reference points into configData, whose contents Receive replaces; the overload with a key
// returns a copy, which outlives that change.
const engine::OrderedMap<std::string, SceneConfig>& GameConfig::GetSceneConfig() const {
    return configData.sceneConfig;
}

std::optional<SceneConfig> GameConfig::GetSceneConfig(const std::string& sceneKey) const {
    auto found = configData.sceneConfig.find(sceneKey);
    if (found == configData.sceneConfig.end()) {
        engine::Debug::LogWarning("GetSceneConfig Null : " + sceneKey);
        return std::nullopt;
    }
    return found->second;
}

std::optional<SceneName> GameConfig::GetLoadSceneName(const std::string& sceneKey) const {
    auto config = GetSceneConfig(sceneKey);
    if (!config) return std::nullopt;
    if (config->loadScenes.empty()) {
        engine::Debug::LogWarning("GetLoadSceneName: no scene for " + sceneKey);
        return std::nullopt;
    }
    const int count = static_cast<int>(config->loadScenes.size());
    // The upper bound is excluded, so two scenes give index 0 or 1. The empty list was turned away
    // above, which keeps the index valid.
    const std::string& picked = config->loadScenes[engine::Random::Range(0, count)];
    auto scene = ParseSceneName(picked);
    if (!scene) {
        engine::Debug::LogWarning("GetLoadSceneName: " + picked + " is not a scene of the app");
        return std::nullopt;
    }
    // Range(1, 3) gives 1 or 2, and 2 selects RunningGame2, so one configured name leads to either
    // variant. RunningGame2 named directly passes through unchanged.
    if (*scene == SceneName::RunningGame)
        return engine::Random::Range(1, 3) == 2 ? SceneName::RunningGame2 : SceneName::RunningGame;
    // This scene is replaced by QuizToGoal, so callers do not get WordWalkAbout3D from here.
    if (*scene == SceneName::WordWalkAbout3D) return SceneName::QuizToGoal;
    return scene;
}

std::string GameConfig::GetGamePrefab(const std::string& sceneKey) const {
    auto config = GetSceneConfig(sceneKey);
    return config ? config->prefab : std::string();
}

std::int32_t GameConfig::GetRequireTicket(const std::string& type) const {
    // A configuration without any ticket table throws, while a type missing from an existing table
    // costs 0; callers must be ready for both.
    if (!configData.requireTicket) throw std::invalid_argument("config");
    auto found = configData.requireTicket->find(type);
    if (found == configData.requireTicket->end()) {
        engine::Debug::LogWarning("Not contain Type " + type);
        return 0;
    }
    return found->second;
}

bool GameConfig::DoesSceneExist(const std::string& name) {
    if (name.empty()) return false;
    const int count = engine::SceneManager::sceneCountInBuildSettings();
    // Compares bare file names without folder, extension or case, so "home" matches
    // "Assets/Scenes/Home.unity".
    for (int index = 0; index < count; ++index)
        if (engine::Equals(SceneFileName(engine::SceneManager::GetSceneNameByBuildIndex(index)), name,
                           engine::StringComparison::OrdinalIgnoreCase))
            return true;
    return false;
}

// The links are read from the build settings at each call, so a new remote record does not change
// them.
std::string GameConfig::LINK_TERM_AND_CONDITION() { return engine::BuildSettings::GetString("link_term_and_condition"); }
std::string GameConfig::LINK_PRIVATE_PRIVACY() { return engine::BuildSettings::GetString("link_private_privacy"); }
std::string GameConfig::LINK_SUPPORT_URL() { return engine::BuildSettings::GetString("link_support_url"); }
std::string GameConfig::LINK_DOWNLOAD_APP_URL() { return engine::BuildSettings::GetString("link_download_app_url"); }
std::string GameConfig::LINK_ADD_LINE() { return engine::BuildSettings::GetString("link_add_line"); }
