/*
 * Checks how the configuration is fetched, cached and looked up. The first group runs the whole
 * path: a GameConfig starts on the cached record or the defaults, requests a list from the server,
 * takes its first record, writes it to the cache file without the speech key and puts that key in
 * the key store. Relaunch then shows what the next run reads back. The second group skips network
 * and cache by assigning a parsed record directly, and tests only the lookups by game type, ticket
 * type and scene name.
 */
#include "backend/startup/GameConfig.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/core/SceneManager.h"
#include "engine/files/Files.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/platform/KeyStore.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using testing_support::Reply;

// One recognisable value, so a plain text search of the cache, the key store's file and the log
// shows whether the key has leaked into any of them.
constexpr const char* kSecret = "sk-live-4f9a2c77e1";

// Two records: only the first is the configuration.
const std::string kAnswer = std::string(R"([{"sceneConfig":{"quiz":{"name":"Quiz","loadScenes":["QuizGame"],"prefab":"Games/Quiz"}},)") +
                            R"("tab_menu":["home_page","playground"],"cloudfront_image":"https://cdn.example/img/",)" +
                            R"("wexa_speechLab_pinyin_hide":true,"azure":{"speech_services_key":")" + kSecret +
                            R"("}},{"tab_menu":["second_record"]}])";

// Each test creates the configuration by its first call to Config(), so replies, settings and
// cache files have to be prepared before that call.
class GameConfigTest : public backend_testing::RequestFixture {
protected:
    GameConfigTest() {
        // Counts the requests that end in the default error handler. Answers that arrive with
        // status 200 but hold no usable record do not come here; they are only logged.
        VorlexNetworkManager::checkErrorHandler = [this](const std::string&) { ++failures; };
    }

    void Serve(Reply reply) { server.On("GET", "/api/config_onboarding", std::move(reply)); }

    GameConfig& Config() { return *GameConfig::Instance(); }

    std::filesystem::path CacheFile() const { return dataPath() / "Resources/Config/GameConfig.json"; }
    // Gives an empty string both for a missing file and for an empty one, so tests that need a
    // written cache must also look for some content.
    std::string CacheText() const { return engine::Files::ReadText(CacheFile()).value_or(""); }

    // Runs until the configuration has answered: a record in force or a logged refusal.
    void AwaitRemote(const std::function<bool()>& done) { ASSERT_TRUE(Await(done)); Step(2); }

    testing_support::LogCapture log;
    int failures = 0;
};

TEST_F(GameConfigTest, AFirstRunWithoutNetworkRunsOnTheDefaults) {
    Net();
    Serve(Reply().Dropped());
    // The first access already yields a complete record, before any answer has come; the defaults
    // are read through this reference after the request has failed.
    const GameConfigData& record = Config().Config();
    AwaitRemote([&] { return failures > 0; });
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(record.active_one_click_game, 1);
    EXPECT_EQ(record.robot_voice.voice_name, "zhCNYunyangNeural");
    EXPECT_EQ(record.robot_voice.pitch, -45);
    EXPECT_EQ(record.zebra_voice.voice_name, "zhCNYunyangNeural");
    EXPECT_EQ(record.zebra_voice.pitch, -20);
    EXPECT_EQ(record.reward_homecell, 3);
    EXPECT_EQ(record.reward_oneclick, 1);
    EXPECT_TRUE(record.sceneConfig.empty());
    // The speech settings are an optional part, and the defaults leave them out altogether instead
    // of holding an empty key.
    EXPECT_FALSE(record.azure);
    EXPECT_EQ(CacheText(), ""); // created empty by the read, not written
    Config().Init();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "hello world"));
}

// The first record is used and cached; the speech key lives only in memory
// and the key store, never in the cached file, the key store's file or the log.
TEST_F(GameConfigTest, TheAnswerIsUsedAndCachedWithoutItsSecret) {
    Net();
    Serve(Reply(200, kAnswer));
    // The image address is empty in the defaults, so a filled one is the sign that the fetched
    // record has replaced them.
    AwaitRemote([&] { return !Config().Config().cloudfront_image.empty(); });

    const GameConfigData& record = Config().Config();
    EXPECT_EQ(record.tab_menu, (std::vector<std::string>{"home_page", "playground"}));
    ASSERT_TRUE(record.azure);
    EXPECT_EQ(record.azure->speech_services_key, kSecret);
    // The store hands the key back in full, while the search of keystore.dat further down finds no
    // plain copy, so the value is not kept there as readable text.
    EXPECT_EQ(engine::KeyStore::Get(GameConfig::kSpeechKeySecret).value_or(""), kSecret);

    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(At(0).method, "GET");
    EXPECT_FALSE(At(0).Header("Authorization"));

    const std::string cached = CacheText();
    // Shows that the cache has really been written; on an empty file the two absence checks that
    // follow would pass without proving anything.
    EXPECT_NE(cached.find("\"playground\""), std::string::npos);
    EXPECT_EQ(cached.find("second_record"), std::string::npos);
    EXPECT_EQ(cached.find(kSecret), std::string::npos);
    EXPECT_EQ(engine::Files::ReadText(dataPath() / "keystore.dat").value_or("").find(kSecret), std::string::npos);
    EXPECT_FALSE(log.Contains(kSecret));
    EXPECT_TRUE(log.Contains("[hidden]")); // the logged answer shows where the key was

    // The seams other services read while the configuration lives.
    ASSERT_TRUE(DownloadFuntion::remoteConfigValue);
    EXPECT_EQ(DownloadFuntion::remoteConfigValue("cloudfront_image"), "https://cdn.example/img/");
    // A member the answer left out reads as an empty string.
    EXPECT_EQ(DownloadFuntion::remoteConfigValue("cloudfront_sound"), "");
    // The speech settings are present in the record, yet asking for them by name also gives an
    // empty string, so the key does not get out through this function.
    EXPECT_EQ(DownloadFuntion::remoteConfigValue("azure"), "");
    ASSERT_TRUE(LocalDataPlayer::wexaSpeechLabPinyinHide);
    EXPECT_TRUE(LocalDataPlayer::wexaSpeechLabPinyinHide());
}

// The next run starts on the cached record (speech key from the key store)
// and keeps it when the request fails; the failure goes to the default handler.
TEST_F(GameConfigTest, AFailedFetchKeepsTheCachedCopy) {
    Net();
    Serve(Reply(200, kAnswer));
    AwaitRemote([&] { return !Config().Config().cloudfront_image.empty(); });
    // Kept to compare the file character by character after each failure; a cache rewritten with
    // the same meaning but another layout would fail too.
    const std::string cached = CacheText();

    struct Case {
        const char* what;
        Reply reply;
        // Expected calls of the error handler: 1 when the request itself fails by status or lost
        // connection, 0 when a status 200 body is merely unusable.
        int failures;
    };
    const Case cases[] = {
        {"an error status whose body carries a key", Reply(500, std::string(R"({"azure":{"speech_services_key":")") + kSecret + "\"}}"), 1},
        {"no answer", Reply().Dropped(), 1},
        {"an answer that is no list", Reply(200, R"({"tab_menu":[]})"), 0},
        {"an empty list", Reply(200, "[]"), 0},
        {"a list of no record", Reply(200, "[5]"), 0},
        {"a record that does not read", Reply(200, R"([{"tab_menu":"home_page"}])"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Relaunch();
        // Lines from the previous case would satisfy the wait below at once, before this case's
        // answer had arrived.
        log.Clear();
        failures = 0;
        testing_support::LoopbackServer failing;
        failing.On("GET", "/api/config_onboarding", c.reply);
        Setting("local_api", failing.BaseUrl() + "/api/");

        // Before the answer, the cached record is in force.
        const GameConfigData& record = Config().Config();
        EXPECT_EQ(record.cloudfront_image, "https://cdn.example/img/");
        // The cached file holds no key, so finding it here proves that the start-up joined the
        // record with the value from the key store.
        ASSERT_TRUE(record.azure);
        EXPECT_EQ(record.azure->speech_services_key, kSecret);

        // Either sign ends the wait: a handler call for a failed request or a logged refusal for
        // an unusable body. Waiting for the handler alone would hang on the last four rows.
        AwaitRemote([&] { return failures > 0 || log.Contains("GameConfig: "); });
        EXPECT_EQ(failures, c.failures);
        EXPECT_EQ(Config().Config().tab_menu, (std::vector<std::string>{"home_page", "playground"}));
        EXPECT_EQ(CacheText(), cached);
        // The first row's error body contains the key, so logging a failed answer has to hide it
        // just as logging a good one does.
        EXPECT_FALSE(log.Contains(kSecret));
    }
}

TEST_F(GameConfigTest, AnUnreadableCacheGivesTheDefaultsWithAWarning) {
    // WriteText gets a path two folders deep, and the folders do not exist before the
    // configuration has run.
    std::filesystem::create_directories(CacheFile().parent_path());
    // The file is valid JSON, but tab_menu is a number where a list of strings belongs, so the
    // record as a whole is given up and the defaults stand in.
    ASSERT_TRUE(engine::Files::WriteText(CacheFile(), R"({"tab_menu":7})"));
    EXPECT_TRUE(Config().Config().tab_menu.empty());
    EXPECT_EQ(Config().Config().reward_homecell, 3);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "GameConfig.json does not read"));
}

// A record whose key was removed on the server removes the stored key too.
TEST_F(GameConfigTest, ARecordWithoutAKeyForgetsTheStoredOne) {
    // Stored before the configuration exists, as if an earlier run had received a key.
    engine::KeyStore::Set(GameConfig::kSpeechKeySecret, kSecret);
    Net();
    // The speech settings are present but empty, which is different from leaving them out: the
    // record keeps the part, and only its key is gone.
    Serve(Reply(200, R"([{"cloudfront_sound":"https://cdn.example/snd/","azure":{}}])"));
    // This answer carries no image address, so the sound address serves as the sign of arrival.
    AwaitRemote([&] { return !Config().Config().cloudfront_sound.empty(); });
    EXPECT_FALSE(engine::KeyStore::Has(GameConfig::kSpeechKeySecret));
    Relaunch();
    // The relaunched run reads the cached record, where the empty settings survive, and finds no
    // stored key to fill in.
    ASSERT_TRUE(Config().Config().azure);
    EXPECT_EQ(Config().Config().azure->speech_services_key, "");
}

// Lookup tests need no server: the record is parsed from text and put in place by hand, so each
// game type below can stand for one special case.
class GameConfigLookupTest : public backend_testing::BackendFixture {
protected:
    GameConfigLookupTest() {
        auto record = engine::JsonUtility::FromJson<GameConfigData>(R"({"sceneConfig":{
            "wordwalk":{"loadScenes":["WordWalkAbout3D"],"prefab":"Games/WordWalk"},
            "match":{"loadScenes":["matchgame"],"prefab":"Games/Match"},
            "upper":{"loadScenes":["MATCHGAME"]},
            "run":{"loadScenes":["RunningGame"]},
            "quiz":{"loadScenes":["QuizGame","QuizGame"]},
            "none":{"loadScenes":[],"prefab":"Games/None"},
            "bogus":{"loadScenes":["NoSuchScene"]},
            "number":{"loadScenes":["11"]}},
            "requireTicket":{"live":2}})");
        EXPECT_TRUE(record) << record.error();
        GameConfig::Instance()->configData = *record;
    }

    GameConfig& Config() { return *GameConfig::Instance(); }
    testing_support::LogCapture log;
};

// Covers the way from a game type to a scene: WordWalkAbout3D is replaced by QuizToGoal, names
// match in any letter case, and repeated names do no harm. The text "11" is refused, so a number
// is not accepted as an enum value.
TEST_F(GameConfigLookupTest, SceneNamesPerGameTypeWithTheirRemaps) {
    struct Case {
        const char* key;
        std::optional<SceneName> scene;
        const char* warning;
    };
    const Case cases[] = {
        {"wordwalk", SceneName::QuizToGoal, nullptr},
        {"match", SceneName::MatchGame, nullptr},
        {"upper", SceneName::MatchGame, nullptr},
        {"quiz", SceneName::QuizGame, nullptr},
        {"none", std::nullopt, "no scene for none"},
        {"bogus", std::nullopt, "NoSuchScene is not a scene"},
        {"number", std::nullopt, "11 is not a scene"},
        {"missing", std::nullopt, "GetSceneConfig Null : missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each row must produce its own warning, and the rows without one expect a count of zero.
        log.Clear();
        EXPECT_EQ(Config().GetLoadSceneName(c.key), c.scene);
        if (c.warning) EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.warning));
        else EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
    }
}

TEST_F(GameConfigLookupTest, RunningGameIsRunningGame2AboutHalfTheTime) {
    // A fixed seed makes the draws the same on each run, so the test cannot fail by chance from
    // one run to the next.
    engine::Random::InitState(7);
    int second = 0;
    const int draws = 400;
    for (int i = 0; i < draws; ++i) {
        auto scene = Config().GetLoadSceneName("run");
        ASSERT_TRUE(scene == SceneName::RunningGame || scene == SceneName::RunningGame2);
        second += scene == SceneName::RunningGame2;
    }
    // An even split of 400 draws gives 200 with a standard deviation of 10, so the limits lie five
    // deviations away on both sides.
    EXPECT_GT(second, 150);
    EXPECT_LT(second, 250);
}

TEST_F(GameConfigLookupTest, PrefabsTicketsAndTheTable) {
    EXPECT_EQ(Config().GetGamePrefab("wordwalk"), "Games/WordWalk");
    EXPECT_EQ(Config().GetGamePrefab("none"), "Games/None");
    EXPECT_EQ(Config().GetGamePrefab("missing"), "");
    EXPECT_EQ(Config().GetSceneConfig().size(), 8u);
    // The table keeps the order of the JSON text; sorted by key, "bogus" would come first.
    EXPECT_EQ(Config().GetSceneConfig().begin()->first, "wordwalk");

    EXPECT_EQ(Config().GetRequireTicket("live"), 2);
    // A type absent from the table costs nothing and logs a warning, whereas a missing table,
    // tested next, throws.
    EXPECT_EQ(Config().GetRequireTicket("shop"), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Not contain Type shop"));
    Config().configData.requireTicket.reset();
    try {
        Config().GetRequireTicket("live");
        // Reached only if the call returns normally, which would otherwise let the test pass
        // without an exception.
        ADD_FAILURE() << "no error without a ticket table";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "config");
    }
}

TEST_F(GameConfigLookupTest, DoesSceneExistMatchesSceneFileNamesIgnoringCase) {
    engine::SceneManager::RegisterScene("MatchGame", [](engine::Scene) {});
    // Registered by path, the scene is still found as QuizToGoal: folder and extension do not
    // count. "Scenes" is only a folder in that path and must not match.
    engine::SceneManager::RegisterScene("Assets/Scenes/QuizToGoal.unity", [](engine::Scene) {});
    EXPECT_TRUE(GameConfig::DoesSceneExist("matchgame"));
    EXPECT_TRUE(GameConfig::DoesSceneExist("QuizToGoal"));
    EXPECT_FALSE(GameConfig::DoesSceneExist("Scenes"));
    EXPECT_FALSE(GameConfig::DoesSceneExist("Shop"));
    EXPECT_FALSE(GameConfig::DoesSceneExist(""));
}

} // namespace
