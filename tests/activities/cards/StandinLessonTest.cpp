// The tap game and the tap story played as a child plays them: the demo child signed
// in at the built stand-in, which serves the curriculum, the games' content, their
// pictures and sounds and the speech; each game opened from its lesson of the learning
// path, taps injected through the engine's input and the clock stepped, to the end of
// the activity.
#include "tests/activities/cards/StoryFixture.h"
#include "tests/activities/cards/TapFixture.h"
#include "tests/tools/StandinProcess.h"

#include "app/SessionFile.h"
#include "tools/standin/DemoAccount.h"

#include "engine/app/BuildSettings.h"
#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using cards_testing::FrameFixture;

// The fixture's loopback server is left unused: every address points at the stand-in.
class StandinLessonTest : public FrameFixture {
protected:
    StandinLessonTest()
        : standin(
              folder.path() / "data", folder.path() / "requests.log",
              {"--app-settings", VORLEX_SETTINGS, "--app-settings-out", (folder.path() / "settings.json").string()}) {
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

    // Opens the activity of the active level at (unit, lesson, activity) as the learning path does.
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

// "Play: Tap the food" of the lesson "Fruit": the question, recorded or said by the
// stand-in's speech, then every correct thing tapped, and 3 s after the last one has
// been said the activity ends.
TEST_F(StandinLessonTest, TheTapGamePlaysFromItsLesson) {
    OpenActivity(1, 0, 0, 3, "Play: Tap the food");
    ASSERT_TRUE(Await([] { return RectMapperHandler::IsLive() && Handler().isQuestionEnd; }));
    ASSERT_EQ(Handler().buttonList.size(), 3u);
    EXPECT_EQ(Handler().TapRequire, 2);
    for (const auto& button : std::vector<engine::Ref<TTSDADButton>>(Handler().buttonList)) {
        if (!button->createButtonData->gameWord.IsCorrect) continue;
        Tap(*button->gameObject());
        EXPECT_TRUE(Handler().isSpeaking);
        ASSERT_TRUE(Await([] { return !Handler().isSpeaking; }));
    }
    Wait(2.8f);
    EXPECT_EQ(ended, 0);
    ASSERT_TRUE(Await([this] { return ended == 1; }, 30));
    EXPECT_FALSE(DialogUp());
}

// "Play: The cat's story" of the lesson "Pets": the trainer says the story's message
// through the stand-in's speech, then the cat's group and the bird's group are tapped
// to their end, and the activity ends once.
TEST_F(StandinLessonTest, TheTapStoryPlaysFromItsLesson) {
    OpenActivity(0, 1, 0, 5, "Play: The cat's story");
    ASSERT_TRUE(Await([] {
        return TapStory::TapStoryManager::IsLive() && !TapStory::TapStoryManager::Instance()->itemScriptList.empty();
    }));
    TapStory::TapStoryManager& page = *TapStory::TapStoryManager::Instance();
    EXPECT_FALSE(page.isClickAble) << "the page opens once the trainer has spoken";
    ASSERT_TRUE(Await([&] { return page.isClickAble; }));
    EXPECT_EQ(Served("/cognitiveservices/v1"), 1u) << "the story's message said by the stand-in";
    ASSERT_EQ(page.itemScriptList.size(), 3u);
    Tap(*page.itemScriptList[0]->click_obj);
    EXPECT_EQ(page.clickItemLeftCount, 1);
    Tap(*page.itemScriptList[1]->click_obj);
    ASSERT_TRUE(Await([&] { return page.clickItemLeftCount == 0; }));
    ASSERT_TRUE(Await([this] { return ended == 1; }, 100));
    Wait(2.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(DialogUp());
}

} // namespace
