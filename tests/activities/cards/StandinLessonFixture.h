#pragma once
#include "tests/tools/StandinProcess.h"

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

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

namespace cards_testing {

// A game fixture (Base) whose addresses all point at the built stand-in, with
// the demo child signed in and the stand-in's remote configuration in force;
// the base's loopback server is left unused.
template <typename Base>
class StandinLessonFixture : public Base {
protected:
    StandinLessonFixture() : StandinLessonFixture(std::vector<std::string>{}) {}
    // With further options of the stand-in.
    explicit StandinLessonFixture(std::vector<std::string> options)
        : standin(folder.path() / "data", folder.path() / "requests.log", [&] {
              for (std::string option : {std::string("--app-settings"), std::string(VORLEX_SETTINGS),
                                         std::string("--app-settings-out"), (folder.path() / "settings.json").string()})
                  options.push_back(std::move(option));
              return options;
          }()) {
        std::string error;
        EXPECT_TRUE(engine::BuildSettings::Load((folder.path() / "settings.json").string(), &error)) << error;
        LocalDataPlayer::Server(static_cast<int>(VorlexNetworkManager::ServerAddress::Local));
        auto session = standin::SignInDemoAccount(standin.port(), "demo-lesson-password", error);
        EXPECT_TRUE(session) << error;
        const auto file = folder.path() / "session.json";
        std::ofstream(file) << (session ? session->dump() : "{}");
        EXPECT_TRUE(vorlex::StoreSessionFile(file.string(), error)) << error;
        // The remote configuration in force is the stand-in's.
        bool configured = false;
        this->Net().GetConfig_Lobby([&](std::string answer) {
            auto list = engine::JsonUtility::Parse(answer);
            ASSERT_TRUE(list && list->is_array() && !list->empty());
            auto record = engine::JsonUtility::FromJsonValue<GameConfigData>((*list)[0]);
            ASSERT_TRUE(record);
            GameConfig::Instance()->configData = std::move(*record);
            configured = true;
        });
        EXPECT_TRUE(this->Await([&] { return configured; }));
    }

    // Opens the activity of the active level at (unit, lesson, activity) as the learning path does.
    void OpenActivity(int level, int unit, int lesson, int activity, const std::string& title) {
        auto init = ActivityDataManager::Instance()->Init(false, false);
        ASSERT_TRUE(this->Await([&] { return init.IsCompleted(); }));
        ASSERT_TRUE(init.Result());
        bool mapped = false;
        ActivityDataManager::Instance()->GetDataWithMapping(level, [&](std::int32_t) { mapped = true; });
        ASSERT_TRUE(this->Await([&] { return mapped; }));
        ActivityDataManager::Instance()->SetActiveIndex(unit, lesson, activity);
        ASSERT_EQ(ActivityDataManager::Instance()->GetActivityInfo()->title, title);
        ActivityManager::Instance()->StartActivity(false);
    }

    // How many requests the stand-in answered on a path ending so.
    std::size_t Served(const std::string& pathEnd) const {
        std::ifstream log(folder.path() / "requests.log");
        std::size_t count = 0;
        for (std::string line; std::getline(log, line);) count += line.find(pathEnd + "\"") != std::string::npos;
        return count;
    }

    tools_testing::TempFolder folder;
    tools_testing::StandinProcess standin;
};

} // namespace cards_testing
