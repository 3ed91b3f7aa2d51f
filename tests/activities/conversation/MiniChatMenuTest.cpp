// The mini-chat menu from the app's own scene registry against the loopback
// server, with the stand-in's story-game lessons: the side panel's slides and
// its stored state, the lessons and their activities with the played marks,
// an activity started from it and left from the pause menu back to the menu.
#include "activities/conversation/minichat/MinichatManager.h"
#include "activities/conversation/minichat/menu/MCActivityItem.h"
#include "activities/conversation/minichat/menu/MCItemElements.h"
#include "activities/conversation/minichat/menu/MCLayoutControllers.h"
#include "activities/conversation/minichat/menu/MiniChatPanel.h"
#include "app/AppScenes.h"
#include "app/ScreenPoints.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UniversalPause.h"
#include "tests/activities/frame/FingerTap.h"
#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"
#include "tests/support/TestFiles.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/graphics/Texture2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using MiniChat::MiniChatPanel;

class MiniChatMenuTest : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    MiniChatMenuTest() {
        auto child = std::make_shared<ChildrenProfile>();
        child->_id = "kid";
        LocalDataPlayer::ChildrenProfile(child);
        LocalDataPlayer::ChildrenGameData(std::make_shared<ChildrenGameData>());
        vorlex::RegisterAppScenes();
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            "MINICHAT", SceneConfig{"MINICHAT", {"MiniChat"}, "Games/MiniChat"});
        // The server is up and names no review build, so the game's links are not tried.
        server.On("GET", "/api/server_status", testing_support::Reply(200, R"({"status":true})"));
        server.On("GET", "/api/server", testing_support::Reply(200, R"({"version":[],"report":[]})"));
        server.On("GET", "/api/storygame", [this](const testing_support::RecordedRequest&) {
            return testing_support::Reply(200, Content("documents/storygame.json"));
        });
        server.On("GET", "/api/storygame/user",
                  [this](const testing_support::RecordedRequest&) { return testing_support::Reply(200, played); });
        server.On("GET", "/api/game", [this](const testing_support::RecordedRequest&) {
            return testing_support::Reply(200, Content("games/MINICHAT/hello-pira.json"));
        });
        server.On("GET", "/api/learningpath/level",
                  testing_support::Reply(200, R"([{"name":"L1","startIndex":0,"endIndex":1}])"));
        server.On("GET", "/api/learningpath", testing_support::Reply(200, R"([{"_id":"u0","lessons":[]}])"));
        server.On("GET", "/api/learningpath/user",
                  [this](const testing_support::RecordedRequest&) { return testing_support::Reply(200, progress); });
        server.OnRegex("GET", "/media/.*", [](const testing_support::RecordedRequest&) {
            engine::Texture2D texture(4, 4);
            const std::vector<std::uint8_t> bytes = texture.EncodeToPNG();
            testing_support::Reply reply(200, std::string(bytes.begin(), bytes.end()));
            reply.contentType = "image/png";
            return reply;
        });
        AnswerTheRest();
        Net();
    }

    // A file of the stand-in's content, its media pointing at the loopback server.
    std::string Content(const std::string& name) const {
        const std::string text = testing_support::DiskText(testing_support::TestFile("../examples/content/" + name));
        return engine::Replace(text, "${origin}", server.BaseUrl());
    }

    bool Await(const std::function<bool()>& condition, int frames = 3000) { return RunUntil(condition, frames); }
    void Wait(float seconds) { Step(static_cast<int>(seconds / kDefaultDt + 0.5f)); }
    void Tap(engine::GameObject& object) {
        cards_testing::FingerTap(object, [this] { Step(); });
    }

    // Opens the menu and waits until its lesson list (the stand-in's three story lessons) is built.
    void OpenMenu() {
        manager->LoadScene(SceneName::MiniChatMenu);
        ASSERT_TRUE(Await([] { return Shown<MiniChat::MCLessonItemElement>().size() == 3; }));
    }

    // The pause button and then the menu's exit, tapped once they take touches.
    void LeaveByPause() {
        UniversalPause& pause = *engine::Object::FindObjectOfType<UniversalPause>();
        // A sliding panel of a game swallows touches for a moment: wait until the button takes them.
        ASSERT_TRUE(Await([&] {
            engine::GameObject& button = *pause.pauseBtn->gameObject();
            const auto point = vorlex::CentreOnScreen(button);
            return button.activeInHierarchy() && point && vorlex::IsSelfOrBelow(vorlex::FirstHit(*point), button);
        }));
        Tap(*pause.pauseBtn->gameObject());
        ASSERT_TRUE(pause.exitBtn->gameObject()->activeInHierarchy());
        Tap(*pause.exitBtn->gameObject());
    }

    // The panel has slid in: its entries stand still for a tap.
    bool AwaitOpen() {
        return Await([] {
            auto* panel = engine::Object::FindObjectOfType<MiniChatPanel>();
            return panel && std::abs(panel->panelTrf->anchoredPosition().x) < 0.5f;
        });
    }

    static MiniChatPanel& Panel() { return *MiniChatPanel::Instance(); }
    // The live, active components of a kind.
    template <typename T>
    static std::vector<T*> Shown() {
        std::vector<T*> shown;
        for (T* each : engine::Object::FindObjectsOfType<T>())
            if (each->gameObject()->activeInHierarchy()) shown.push_back(each);
        return shown;
    }
    static MiniChat::MCLessonItemElement& Lesson(const std::string& name) {
        for (auto* lesson : Shown<MiniChat::MCLessonItemElement>())
            if (lesson->text->text() == name) return *lesson;
        throw std::out_of_range("no lesson " + name);
    }
    static engine::GameObject* Blocker() {
        for (engine::Canvas* canvas : engine::Object::FindObjectsOfType<engine::Canvas>())
            if (canvas->gameObject()->name() == "Blocker") return canvas->gameObject();
        return nullptr;
    }
    static bool OverlayShown() {
        LoadingPanel* loading = LoadingPanel::Instance();
        return loading && loading->target && loading->target->activeSelf();
    }

    std::string played = R"(["story-1-a"])";
    std::string progress = "[]";
};

// The preference's default is open; a tap on the dimming layer closes the
// panel, and it stays closed when the menu is opened again.
TEST_F(MiniChatMenuTest, OpenOnTheFirstRunAndClosedStaysClosed) {
    engine::PlayerPrefs::DeleteKey("ActiveMiniChatPanel");
    OpenMenu();
    ASSERT_FALSE(HasFatalFailure());
    MiniChatPanel& panel = Panel();
    EXPECT_EQ(panel.oriPos.x, -panel.panelTrf->sizeDelta().x);
    EXPECT_EQ(panel.GetComponent<engine::Canvas>()->sortingOrder(), 20);
    EXPECT_EQ(panel.arrow->localScale().x, -1.0f);
    EXPECT_TRUE(panel.bgObject->activeSelf());
    engine::GameObject* blocker = Blocker();
    ASSERT_TRUE(blocker);
    EXPECT_EQ(blocker->GetComponent<engine::Canvas>()->sortingOrder(), 19);
    EXPECT_FLOAT_EQ(blocker->GetComponent<engine::Image>()->color().a, 0.4f);
    Wait(0.5f);
    EXPECT_NEAR(panel.panelTrf->anchoredPosition().x, 0.0f, 1.0f) << "slid in within 0.5 s";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ActiveMiniChatPanel", -1), 1);

    Tap(*blocker);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ActiveMiniChatPanel", -1), 0);
    Wait(0.3f);
    EXPECT_TRUE(panel.bgObject->activeSelf()) << "the backdrop goes once the panel is back";
    Wait(0.3f);
    EXPECT_NEAR(panel.panelTrf->anchoredPosition().x, panel.oriPos.x, 1.0f);
    EXPECT_FALSE(panel.bgObject->activeSelf());
    EXPECT_EQ(panel.arrow->localScale().x, 1.0f);
    EXPECT_EQ(Blocker(), nullptr);

    // The pause menu's exit leads home.
    LeaveByPause();
    ASSERT_TRUE(Await([this] { return ActiveScene() == "newLearningPath"; }));
    OpenMenu();
    ASSERT_FALSE(HasFatalFailure());
    Wait(0.6f);
    EXPECT_NEAR(Panel().panelTrf->anchoredPosition().x, Panel().oriPos.x, 1.0f);
    EXPECT_EQ(Blocker(), nullptr);
    // The switch opens it again.
    Tap(*Panel().switchButton->gameObject());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ActiveMiniChatPanel", -1), 1);
    EXPECT_TRUE(Blocker());
}

// A lesson's activities with their played marks, the way back to the
// lessons, and a story game started from the panel and left from the pause
// menu: the menu again with the activities of the lesson played.
TEST_F(MiniChatMenuTest, ALessonsActivitiesAndTheWayBackFromItsGame) {
    OpenMenu();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(AwaitOpen());
    Tap(*Lesson("The Little Red Hen").gameObject());
    ASSERT_EQ(Shown<MiniChat::MCActivityItem>().size(), 1u);
    EXPECT_TRUE(Shown<MiniChat::MCActivityItem>()[0]->played_icon->activeSelf());
    EXPECT_TRUE(Shown<MiniChat::MCLessonItemElement>().empty());
    EXPECT_TRUE(MiniChatPanel::lastSelect);
    Tap(*Panel().backButton->gameObject());
    EXPECT_FALSE(MiniChatPanel::lastSelect);
    EXPECT_FALSE(Panel().backButton->gameObject()->activeSelf());
    ASSERT_EQ(Shown<MiniChat::MCLessonItemElement>().size(), 3u);

    Tap(*Lesson("Talk with Pira").gameObject());
    ASSERT_EQ(Shown<MiniChat::MCActivityItem>().size(), 1u);
    MiniChat::MCActivityItem& chat = *Shown<MiniChat::MCActivityItem>()[0];
    EXPECT_EQ(chat.Info().Id(), "story-2-a");
    EXPECT_FALSE(chat.played_icon->activeSelf());
    Tap(*chat.gameObject());
    ASSERT_TRUE(Await([this] { return ActiveScene() == "MiniChat"; }));
    ASSERT_TRUE(Await([] {
        auto* player = engine::Object::FindObjectOfType<MinichatManager>();
        return player && player->currentNode;
    }));

    LeaveByPause();
    ASSERT_TRUE(Await([this] { return ActiveScene() == "MiniChatMenu"; }));
    ASSERT_TRUE(Await([] { return Shown<MiniChat::MCActivityItem>().size() == 1; }));
    EXPECT_EQ(Shown<MiniChat::MCActivityItem>()[0]->Info().Id(), "story-2-a");
    EXPECT_FALSE(OverlayShown());
}

// A failed played list counts as nothing played; failed activity data build
// no list and leave no overlay behind.
TEST_F(MiniChatMenuTest, FailedAnswersLeaveAUsableMenu) {
    played = "not json";
    OpenMenu();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(AwaitOpen());
    Tap(*Lesson("The Little Red Hen").gameObject());
    ASSERT_EQ(Shown<MiniChat::MCActivityItem>().size(), 1u);
    EXPECT_FALSE(Shown<MiniChat::MCActivityItem>()[0]->played_icon->activeSelf());
    EXPECT_FALSE(OverlayShown());
}

TEST_F(MiniChatMenuTest, FailedActivityDataBuildNoListAndHideTheOverlay) {
    progress = "";
    manager->LoadScene(SceneName::MiniChatMenu);
    ASSERT_TRUE(Await([this] {
        return ActiveScene() == "MiniChatMenu" &&
               std::ranges::any_of(server.Requests(), [](const auto& r) { return r.path == "/api/learningpath/user"; });
    }));
    Step(30);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Panel().lessonInfoGameList);
    EXPECT_TRUE(Shown<MiniChat::MCLessonItemElement>().empty());
}

TEST_F(MiniChatMenuTest, TheSchoolEditionHasNoPanel) {
    LocalDataPlayer::ActiveWexa(true);
    manager->LoadScene(SceneName::MiniChatMenu);
    ASSERT_TRUE(Await([this] { return ActiveScene() == "MiniChatMenu"; }));
    Step(5);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<MiniChatPanel>().empty());
    EXPECT_EQ(Blocker(), nullptr);
}

} // namespace
