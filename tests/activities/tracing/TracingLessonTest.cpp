// The tracing games played as a child plays them: the demo child signed in at the
// built stand-in, which serves the curriculum, the letters, their pictures and sounds;
// each game opened from its lesson of the learning path, the finger moved through the
// engine's input and the clock stepped, to the end of the activity.
#include "tests/activities/tracing/TracingFixture.h"
#include "tests/tools/StandinProcess.h"

#include "app/SessionFile.h"
#include "tools/standin/DemoAccount.h"

#include "engine/app/BuildSettings.h"
#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using tracing_testing::Dots;
using tracing_testing::TracingFixture;

// The fixture's loopback server is left unused: every address points at the stand-in.
class TracingLessonTest : public TracingFixture {
protected:
    TracingLessonTest()
        : standin(
              folder.path() / "data", folder.path() / "requests.log",
              {"--app-settings", VORLEX_SETTINGS, "--app-settings-out", (folder.path() / "settings.json").string()}) {
        std::string error;
        EXPECT_TRUE(engine::BuildSettings::Load((folder.path() / "settings.json").string(), &error)) << error;
        LocalDataPlayer::Server(static_cast<int>(VorlexNetworkManager::ServerAddress::Local));
        auto session = standin::SignInDemoAccount(standin.port(), "demo-tracing-password", error);
        EXPECT_TRUE(session) << error;
        const auto file = folder.path() / "session.json";
        std::ofstream(file) << (session ? session->dump() : "{}");
        EXPECT_TRUE(vorlex::StoreSessionFile(file.string(), error)) << error;
        bool configured = false;
        Net().GetConfig_Lobby([&](std::string answer) {
            auto list = engine::JsonUtility::Parse(answer);
            ASSERT_TRUE(list && list->is_array() && !list->empty());
            auto record = engine::JsonUtility::FromJsonValue<GameConfigData>((*list)[0]);
            ASSERT_TRUE(record);
            GameConfig::Instance()->configData = std::move(*record);
            configured = true;
        });
        EXPECT_TRUE(Await([&] { return configured; }));
    }

    // Opens the activity of the level at (unit, lesson, activity) as the learning path does.
    void OpenActivity(int level, int unit, int lesson, int activity, const std::string& title) {
        auto init = ActivityDataManager::Instance()->Init(false, false);
        ASSERT_TRUE(Await([&] { return init.IsCompleted(); }));
        ASSERT_TRUE(init.Result());
        bool mapped = false;
        ActivityDataManager::Instance()->GetDataWithMapping(level, [&](std::int32_t) { mapped = true; });
        ASSERT_TRUE(Await([&] { return mapped; }));
        ActivityDataManager::Instance()->SetActiveIndex(unit, lesson, activity);
        ASSERT_EQ(ActivityDataManager::Instance()->GetActivityInfo()->title, title);
        ActivityManager::Instance()->StartActivity(false);
    }

    std::size_t Served(const std::string& pathEnd) const {
        std::ifstream log(folder.path() / "requests.log");
        std::size_t count = 0;
        for (std::string line; std::getline(log, line);) count += line.find(pathEnd + "\"") != std::string::npos;
        return count;
    }

    tools_testing::TempFolder folder;
    tools_testing::StandinProcess standin;
};

// "Trace: I and L" of the lesson "Counting": each letter's question is heard
// before it may be traced; I of one stroke, then L of two with its finish
// picture, sound and particles; the activity ends once.
TEST_F(TracingLessonTest, TheDotTracingGamePlaysFromItsLesson) {
    OpenActivity(1, 1, 1, 2, "Trace: I and L");
    ASSERT_TRUE(Await([] { return Ready(); }));
    EXPECT_TRUE(Handler().question_ac) << "the question of I";
    EXPECT_EQ(Handler().GameData.size(), 2u);
    TraceStroke(Dots{{0.0f, 3.0f}, {0.0f, 0.0f}, {0.0f, -3.0f}});
    ASSERT_TRUE(Await([] { return Handler().alphabetIndex == 1 && Ready(); }));
    EXPECT_TRUE(Handler().finishAudio) << "L's finish sound";
    TraceStroke(Dots{{-2.0f, 3.0f}, {-2.0f, 0.0f}, {-2.0f, -3.0f}});
    TraceStroke(Dots{{-2.0f, -3.0f}, {0.5f, -3.0f}, {3.0f, -3.0f}});
    ASSERT_TRUE(Await([] { return Handler().isGameFinish; }));
    EXPECT_EQ(Served("/media/sounds/trace-done.wav"), 1u);
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_FALSE(DialogUp());
}

} // namespace
