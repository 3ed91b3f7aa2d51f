// The tour of a build the server names a test build: the office's mission list
// and the town's quests come from the app's built-in quest texts, with their
// pictures and sounds from the app's own assets, and no quest is asked of the server.
#include "activities/conversation/tour/MissionPanel.h"
#include "activities/conversation/tour/QuestManager.h"
#include "activities/conversation/tour/TalkingMessagePanel.h"
#include "backend/startup/VorlexVersions.h"
#include "backend/storage/PlayerDataManager.h"
#include "tests/backend/RequestFixture.h"
#include "tests/activities/conversation/tour/TourScenesSetup.h"
#include "tests/backend/scenes/LoadingFixture.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The parameter: whether the server's version record names this build a test build.
class TourBuiltInQuestsTest : public backend_testing::LoadingFixture<backend_testing::RequestFixture>,
                              public testing::WithParamInterface<bool> {
protected:
    TourBuiltInQuestsTest() {
        // The version is put in quotes so that it fits the JSON array below: a version 1.2.3 gives
        // "report":["1.2.3"], while a false parameter gives the empty array "report":[].
        const std::string report = GetParam() ? "\"" + engine::Application::version() + "\"" : "";
        server.On("GET", "/api/server_status", testing_support::Reply(200, R"({"status":true})"));
        server.On("GET", "/api/server",
                  testing_support::Reply(200, R"({"version":["1.0.0"],"report":[)" + report + "]}"));
        tour_testing::UseTourScenes();
        // Counts each request whose path starts with /api/game, the category list and the scripts
        // alike, and answers 404. Quests that do appear cannot have come from this server, and the
        // count tells whether it was tried.
        server.OnRegex("GET", "/api/game.*", [this](const testing_support::RecordedRequest&) {
            ++questRequests;
            return testing_support::Reply(404, "none");
        });
        AnswerTheRest();
        Net();
        // Replaces the voice: the text is recorded and done is called before returning, so the
        // conversation moves on without waiting for audio.
        TalkingMessagePanel::speak = [this](const std::string& text, const std::string&, std::function<void()> done) {
            spoken.push_back(text);
            done();
        };
        PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::PLAYGROUND;
    }

    // Start-up has the server's version record before the tour opens.
    void AwaitVersion() {
        // The flag is set whatever the reply holds, as only its arrival matters here. A time-out
        // fails the assertion, which leaves this helper but not the calling test.
        bool answered = false;
        VorlexVersions::Instance()->GetServerStatus([&](auto, auto) { answered = true; });
        ASSERT_TRUE(RunUntil([&] { return answered; }, 3000));
    }

    std::vector<std::string> spoken;
    int questRequests = 0;
};

using TourBuiltInQuestsTestBuild = TourBuiltInQuestsTest;
using TourBuiltInQuestsOtherBuild = TourBuiltInQuestsTest;

TEST_P(TourBuiltInQuestsTestBuild, PlaysTheBuiltInQuests) {
    AwaitVersion();
    manager->LoadScene(SceneName::Office);
    ASSERT_TRUE(RunUntil([] { return engine::Object::FindObjectsOfType<QuestItem>().size() == 3; }, 3000));
    std::vector<MissionItemNew*> rows = engine::Object::FindObjectsOfType<MissionItemNew>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->_label->text(), "Meeting friends");
    EXPECT_EQ(rows[1]->_label->text(), "Saying goodbye");
    QuestItem* first = engine::Object::FindObjectsOfType<QuestItem>()[0];
    // The icon is polled before the tap because the tap leaves Office, the scene this item belongs
    // to.
    ASSERT_TRUE(RunUntil([&] { return first->_icon->sprite() != nullptr; }, 3000)) << "the icon of the app's assets";

    first->OnButtonClick();
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "EmptyScene1"; }, 3000));
    ASSERT_TRUE(RunUntil([this] { return !spoken.empty(); }, 3000));
    EXPECT_EQ(spoken[0], "Hello! I am Pira. What is your name?") << "the sound marker plays, it is not said";
    // Held by reference, so the polling below sees the entry change from null to the loaded sound.
    // The size is asserted first because sounds[0] would be out of range on an empty list.
    const QuestManager::SoundList& sounds = QuestManager::Instance()->QuestSounds();
    ASSERT_EQ(sounds.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return sounds[0] != nullptr; }, 3000)) << "the quest's sound from the app's assets";
    // Still zero after the mission list, the town and the first line, so none of them tried the
    // server first.
    EXPECT_EQ(questRequests, 0);

    // The conversation bubble shows one of the built-in backgrounds.
    auto* bubble = engine::GameObject::Find("MessagePanel");
    ASSERT_NE(bubble, nullptr);
    auto* background = bubble->transform()->Find("Background")->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(background->sprite(), nullptr);
    EXPECT_EQ(background->sprite()->texture()->width(), 256);
}

TEST_P(TourBuiltInQuestsOtherBuild, AskTheServer) {
    AwaitVersion();
    manager->LoadScene(SceneName::Office);
    // The 404 brings no list, so the empty result below shows that the built-in quests have not
    // stepped in at this point.
    ASSERT_TRUE(RunUntil([this] { return questRequests > 0; }, 3000));
    EXPECT_TRUE(engine::Object::FindObjectsOfType<QuestItem>().empty());
}

// The aliases name one fixture but count as separate suites, so each gets its own parameter: true
// reaches only PlaysTheBuiltInQuests and false only AskTheServer.
INSTANTIATE_TEST_SUITE_P(Tour, TourBuiltInQuestsTestBuild, testing::Values(true));
INSTANTIATE_TEST_SUITE_P(Tour, TourBuiltInQuestsOtherBuild, testing::Values(false));

} // namespace
