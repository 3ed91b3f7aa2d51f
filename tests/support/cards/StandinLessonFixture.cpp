#include "tests/activities/cards/StandinLessonFixture.h"

#include "app/SessionFile.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "learning/ActivityDataManager.h"
#include "learning/ActivityManager.h"
#include "tools/standin/DemoAccount.h"

#include "engine/app/BuildSettings.h"
#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <fstream>

namespace cards_testing::standin_lesson {

// Adds two pairs, each a flag followed by its value, so the order of the list counts. The output
// path is the settings.json that SignIn reads.
std::vector<std::string> WithAppSettings(std::vector<std::string> options, const std::filesystem::path& folder) {
    for (std::string option : {std::string("--app-settings"), std::string(VORLEX_SETTINGS),
                               std::string("--app-settings-out"), (folder / "settings.json").string()})
        options.push_back(std::move(option));
    return options;
}

void SignIn(const std::filesystem::path& folder, int port, VorlexNetworkManager& net, const Awaiter& await) {
    std::string error;
    EXPECT_TRUE(engine::BuildSettings::Load((folder / "settings.json").string(), &error)) << error;
    LocalDataPlayer::Server(static_cast<int>(VorlexNetworkManager::ServerAddress::Local));
    auto session = standin::SignInDemoAccount(port, "demo-lesson-password", error);
    EXPECT_TRUE(session) << error;
    const auto file = folder / "session.json";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // StoreSessionFile reads it. A failed sign-in writes "{}" rather than dereferencing an empty
    // session.
    std::ofstream(file) << (session ? session->dump() : "{}");
    EXPECT_TRUE(vorlex::StoreSessionFile(file.string(), error)) << error;
    // The remote configuration in force is the stand-in's.
    bool configured = false;
    // An ASSERT in here leaves only the lambda. configured then stays false, and the wait below
    // reports the failure. Only the first record of the answer's list is used.
    net.GetConfig_Lobby([&](std::string answer) {
        auto list = engine::JsonUtility::Parse(answer);
        ASSERT_TRUE(list && list->is_array() && !list->empty());
        auto record = engine::JsonUtility::FromJsonValue<GameConfigData>((*list)[0]);
        ASSERT_TRUE(record);
        GameConfig::Instance()->configData = std::move(*record);
        configured = true;
    });
    EXPECT_TRUE(await([&] { return configured; }));
}

void OpenActivity(int level, int unit, int lesson, int activity, const std::string& title, const Awaiter& await) {
    auto init = ActivityDataManager::Instance()->Init(false, false);
    ASSERT_TRUE(await([&] { return init.IsCompleted(); }));
    ASSERT_TRUE(init.Result());
    bool mapped = false;
    ActivityDataManager::Instance()->GetDataWithMapping(level, [&](std::int32_t) { mapped = true; });
    ASSERT_TRUE(await([&] { return mapped; }));
    // The indexes are positions in the mapped data, so they can be set only after the mapping is
    // done. The title check then stops the test if they point at a different activity from the one
    // meant.
    ActivityDataManager::Instance()->SetActiveIndex(unit, lesson, activity);
    ASSERT_EQ(ActivityDataManager::Instance()->GetActivityInfo()->title, title);
    ActivityManager::Instance()->StartActivity(false);
}

std::size_t Served(const std::filesystem::path& log, const std::string& pathEnd) {
    std::ifstream file(log);
    std::size_t count = 0;
    // The closing quote is part of the search, so "/a" matches a line with /a" but not one with
    // /ab". A line counts once however often it matches, and a log that cannot be opened gives 0.
    for (std::string line; std::getline(file, line);) count += line.find(pathEnd + "\"") != std::string::npos;
    return count;
}

} // namespace cards_testing::standin_lesson
