#pragma once
#include "backend/scenes/SceneName.h"
#include "backend/startup/GameConfigData.h"
#include "foundation/core/SingletonC.h"

#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>

// The remote configuration in force for this run. Its creation reads the copy
// cached in "Resources/Config/GameConfig.json" (defaults on a first run or
// for a file that does not read) and, when the REST client exists, asks
// "config_onboarding" for the current record; a good answer replaces the
// record and the cache once. A failed request leaves the cached record in
// force (the request layer shows its failure dialog).
//
// The speech service key of the answer is kept in the key store: the cache
// holds the record without it, and the log never shows it.
//
// While it lives it answers DownloadFuntion::remoteConfigValue (the record's
// text fields by key) and LocalDataPlayer::wexaSpeechLabPinyinHide.
class GameConfig : public SingletonC<GameConfig> {
public:
    GameConfig() = default;
    ~GameConfig() override;
    GameConfig(const GameConfig&) = delete;
    GameConfig& operator=(const GameConfig&) = delete;

    GameConfigData configData;

    const GameConfigData& Config() const { return configData; }

    // Makes sure the configuration exists (its creation does the work).
    void Init();

    const engine::OrderedMap<std::string, SceneConfig>& GetSceneConfig() const;
    // Nothing, with a warning, for a key not in the table.
    std::optional<SceneConfig> GetSceneConfig(const std::string& sceneKey) const;
    // One of the key's scenes at random (RunningGame is RunningGame2 half the
    // time, WordWalkAbout3D is always QuizToGoal). Nothing, with a warning,
    // for an unknown key, a key without scenes or an entry naming no scene.
    std::optional<SceneName> GetLoadSceneName(const std::string& sceneKey) const;
    // "" for an unknown key.
    std::string GetGamePrefab(const std::string& sceneKey) const;
    // Raises std::invalid_argument ("config") when the record has no ticket
    // table; 0, with a warning, for a type not in it.
    std::int32_t GetRequireTicket(const std::string& type) const;

    // Whether a scene of that name (ignoring case) is in the app's build.
    static bool DoesSceneExist(const std::string& name);

    // Pages the account screens open; build settings.
    static std::string LINK_TERM_AND_CONDITION();
    static std::string LINK_PRIVATE_PRIVACY();
    static std::string LINK_SUPPORT_URL();
    static std::string LINK_DOWNLOAD_APP_URL();
    static std::string LINK_ADD_LINE();

    // The key-store entry of the speech service key.
    static constexpr const char* kSpeechKeySecret = "GameConfig.azure.speech_services_key";

protected:
    void Initial() override;

private:
    void Receive(const std::string& answer);
};
