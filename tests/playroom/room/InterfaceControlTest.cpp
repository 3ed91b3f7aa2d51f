#include "playroom/room/InterfaceControl.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UiBuild.h"
#include "learning/rewards/ResultParticleManage.h"
#include "playroom/room/NavMeshController.h"
#include "playroom/room/PlayRoomDataBase.h"
#include "playroom/room/PlayRoomSoundManager.h"
#include "speechscreens/lab/SpLManager.h"
#include "playroom/world/QuestDataManager.h"
#include "tests/playroom/room/RoomScene.h"
#include "tests/support/LogCapture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace room_tests {
namespace {

using Zerezore3V::InterfaceControl;
using Zerezore3V::QuestData;
using Zerezore3V::RewardData;

// The room's display on a canvas of its own, the room's scene loader, and a sound player
// that tells every key it is asked for (it holds none).
class InterfaceControlTest : public RoomScene {
protected:
    InterfaceControlTest() {
        engine::GameObject::Create("Loading")->AddComponent<LoadingSceneManager>();
        auto* sound =
            engine::GameObject::Create("PlayRoomSoundManager")->AddComponent<PlayRoom::PlayRoomSoundManager>();
        sound->isInit = true;
        canvas = QuorUI::MakeScreenCanvas("PlayroomCanvas", 3);
        hud = InterfaceControl::Build(canvas->transform());
    }

    static void AddQuest(const std::string& json) {
        auto quest = engine::JsonUtility::FromJson<QuestData>(json);
        ASSERT_TRUE(quest) << json;
        Zerezore3V::QuestDataManager::Instance()->availableDatas.push_back(*quest);
    }

    static std::vector<ResultParticleManage*> Panels() {
        return engine::Object::FindObjectsOfType<ResultParticleManage>();
    }

    testing_support::LogCapture log;
    engine::Canvas* canvas = nullptr;
    InterfaceControl* hud = nullptr;
};

// A quest opens its destination by its kind: an unavailable one and a refused chat quest
// answer false, everything else true, also when nothing could be opened.
TEST_F(InterfaceControlTest, AQuestOpensTheDestinationOfItsKind) {
    struct Case {
        const char* name;
        const char* achieve;
        CharacterType selected;
        bool answer;
        const char* expected; // a log line the call leaves, or none
        const char* absent;
    };
    const std::vector<Case> cases{
        {"known game", R"({"type":2,"amount":1,"data":{"game_ids":["FLASH_CARD"]}})", CharacterType::Dovo, true,
         "LoadScene:FlashCardGame", nullptr},
        {"unknown game", R"({"type":2,"amount":1,"data":{"game_ids":["flash_card"]}})", CharacterType::Dovo, true,
         "no game for the code flash_card", "LoadScene:"},
        {"no games", R"({"type":2,"amount":1,"data":{"game_ids":[]}})", CharacterType::Dovo, true, nullptr,
         "LoadScene:"},
        {"food", R"({"type":4,"amount":1,"data":{"item_id":"BANANA","amount":2}})", CharacterType::Dovo, true,
         "LoadScene:EatingGame", nullptr},
        {"no food", R"({"type":4,"amount":1,"data":{"item_id":"BANANA","amount":0}})", CharacterType::Dovo, true,
         nullptr, "LoadScene:"},
        {"food for a zebra", R"({"type":4,"amount":1,"data":{"item_id":"BANANA","amount":2}})", CharacterType::Zebra,
         true, "Sound Key not found !! : Cancel", "LoadScene:"},
        {"chat without a chat", R"({"type":0,"amount":1})", CharacterType::Dovo, false,
         "Sound Key not found !! : Cancel", nullptr},
        {"need", R"({"type":5,"amount":1,"data":{"type":2}})", CharacterType::Dovo, true, nullptr, "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zerezore3V::QuestDataManager::Instance()->availableDatas.clear();
        AddQuest(std::string(R"({"id":"q","achieve_condition":)") + c.achieve + "}");
        Zerezore3V::GameControllerSeam::SelectedCharacterType = c.selected;
        log.Clear();
        EXPECT_EQ(hud->GoQuestById("q"), c.answer);
        if (c.expected) {
            EXPECT_TRUE(log.Contains(c.expected));
        }
        if (c.absent) {
            EXPECT_FALSE(log.Contains(c.absent));
        }
    }
    EXPECT_FALSE(hud->GoQuestById("missing"));

    int shops = 0;
    hud->parts.openFoodShop = [&] { ++shops; };
    hud->parts.goChatQuest = [](const std::string& id) { return id == "chat"; };
    AddQuest(R"({"id":"buy","achieve_condition":{"type":3,"amount":1}})");
    AddQuest(R"({"id":"chat","achieve_condition":{"type":1,"amount":1}})");
    EXPECT_TRUE(hud->GoQuestById("buy"));
    EXPECT_EQ(shops, 1);
    EXPECT_TRUE(hud->GoQuestById("chat"));
}

RewardData Reward(RewardData::Type type, int value) {
    RewardData reward;
    reward.type = type;
    reward.data = engine::JsonValue{{"value", value}};
    return reward;
}

// Claimed rewards pay their coins on one panel drawn above the display, which goes when its
// show ends; rewards without coins, a reward of 0 and any reward of the client
// organisation's edition show nothing.
TEST_F(InterfaceControlTest, CoinRewardsShowOnePanelAboveTheDisplayAndNothingWithoutCoins) {
    hud->ClaimRewards({Reward(RewardData::Type::Point, 7), Reward(RewardData::Type::Food, 2)});
    hud->CreateReward(0);
    Step(2);
    EXPECT_TRUE(Panels().empty());

    hud->ClaimRewards(
        {Reward(RewardData::Type::Coin, 2), Reward(RewardData::Type::Point, 9), Reward(RewardData::Type::Coin, 3)});
    auto panels = Panels();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->coinValue, 5);
    auto* own = panels[0]->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->overrideSorting());
    EXPECT_EQ(own->sortingOrder(), 4);
    EXPECT_TRUE(RunUntil([] { return Panels().empty(); }, 2000));

    InterfaceControl::CreateReward(3);
    ASSERT_EQ(Panels().size(), 1u);
    EXPECT_EQ(Panels()[0]->coinValue, 3);
    EXPECT_TRUE(RunUntil([] { return Panels().empty(); }, 2000));

    LocalDataPlayer::ActiveWexa(true);
    hud->CreateReward(4);
    EXPECT_TRUE(Panels().empty());
}

// The bottom panel slides a panel's height out and the status strip in its place; showing
// it while shown, or anything while zoomed out, moves nothing.
TEST_F(InterfaceControlTest, TheBottomPanelSlidesOnlyWhenItsStateChanges) {
    const float h = hud->functionPanel->sizeDelta().y;
    hud->ShowHideButtonPanel(true);
    Step(60);
    EXPECT_EQ(hud->functionPanel->anchoredPosition().y, 0.0f);
    EXPECT_EQ(hud->statusPanel->anchoredPosition().y, -h);

    hud->ShowHideButtonPanel(false);
    Step(60);
    EXPECT_FALSE(hud->isBottomShow);
    EXPECT_FLOAT_EQ(hud->functionPanel->anchoredPosition().y, -h);
    EXPECT_FLOAT_EQ(hud->statusPanel->anchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(hud->zoomOut->transform())->anchoredPosition().x, 72.0f);

    hud->IsZoomOut(true);
    hud->ShowHideButtonPanel(true);
    Step(60);
    EXPECT_FALSE(hud->isBottomShow);
    EXPECT_FLOAT_EQ(hud->functionPanel->anchoredPosition().y, -h);
}

// With the AI chat on, showing the suggestion list twice moves it from -w to 0; with it off
// the list hides and the callback runs at once.
TEST_F(InterfaceControlTest, TheSuggestionListSlidesByItsWidthAndIsOffWithoutTheChat) {
    // The start-up's own showing of the display is over before the list is handed over.
    ASSERT_TRUE(RunUntil([&] { return hud->IsStarted(); }, 200));
    engine::RectTransform* list =
        QuorUI::MakeRect("Suggestions", canvas->transform(), QuorUI::At({10.0f, 0.0f}, {200.0f, 300.0f}));
    hud->suggestionParent = list;
    int called = 0;
    hud->ShowHideSuggestion(true, [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(list->gameObject()->activeSelf());

    list->gameObject()->SetActive(true);
    GameConfig::Instance()->configData.playroom.emplace().enable_ai_chat = true;
    hud->ShowHideSuggestion(true, [&] { ++called; });
    Step(60);
    EXPECT_EQ(called, 2);
    EXPECT_FLOAT_EQ(list->anchoredPosition().x, -210.0f);
    hud->ShowHideSuggestion(true);
    Step(60);
    EXPECT_FLOAT_EQ(list->anchoredPosition().x, 0.0f);
}

// Once the room shows, its inventory fills and then its item positions come back; once a
// character is selected the display shows, the selected type's icon with it (Robot keeps the
// last one) and its character free to walk until a conversation hides the display; the quest
// listener is there once, and a completed quest is cheered.
TEST_F(InterfaceControlTest, TheStartUpWiresTheDisplayOnceACharacterIsSelected) {
    auto* tracker = Zerezore3V::QuestDataManager::Instance();
    auto face = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    hud->characterSprites = {nullptr, face};
    engine::GameObject::Create("PlayRoomDataBase")->AddComponent<PlayRoom::PlayRoomDataBase>();
    std::vector<std::string> calls;
    hud->parts.initInventory = [&](InterfaceControl::Callback done) {
        calls.push_back("inventory");
        done();
    };
    hud->parts.loadItemPositions = [&] { calls.push_back("positions"); };
    ASSERT_TRUE(RunUntil([&] { return hud->IsStarted(); }, 200));
    EXPECT_EQ(calls, (std::vector<std::string>{"inventory", "positions"})) << "the room's items once it shows";
    EXPECT_EQ(tracker->OnQuestProgression.Count(), 1u);
    controller->OnSelectedCharacterChanged.Invoke(CharacterType::Dovo);
    EXPECT_EQ(hud->characterImage->sprite(), face);
    controller->OnSelectedCharacterChanged.Invoke(CharacterType::Robot);
    EXPECT_EQ(hud->characterImage->sprite(), face);

    Zerezore3V::CharacterBehaviour* selected = controller->SelectedCharacter();
    auto* walker = selected->GetComponent<Zerezore3V::NavMeshController>();
    if (!walker) walker = selected->gameObject()->AddComponent<Zerezore3V::NavMeshController>();
    walker->agent = selected->gameObject()->AddComponent<engine::NavMeshAgent>();
    hud->ShowHideUIOrStatus(false, "", nullptr, VirtualCamType::ZoomRight);
    EXPECT_FALSE(selected->Enable()) << "a conversation holds it";
    hud->ShowHideUIOrStatus(true, "", nullptr, VirtualCamType::ZoomRight);
    EXPECT_TRUE(selected->Enable());

    log.Clear();
    tracker->OnQuestProgression.Invoke("q", 1, false);
    EXPECT_FALSE(log.Contains("Explode"));
    tracker->OnQuestProgression.Invoke("q", 2, true);
    EXPECT_TRUE(log.Contains("Sound Key not found !! : Explode"));
}

// The zoom button switches to the whole room and back, the camera held still for 1.25 s
// after each press; the exit saves the item positions and leaves for the learning path, or
// the school home in the client organisation's edition.
TEST_F(InterfaceControlTest, TheZoomHoldsTheCameraAMomentAndTheExitSavesAndLeaves) {
    ASSERT_TRUE(RunUntil([&] { return hud->IsStarted(); }, 200));
    hud->zoomOut->onClick().Invoke();
    EXPECT_TRUE(hud->IsZoomOut());
    EXPECT_TRUE(hud->clickZoomOut);
    EXPECT_EQ(hud->statusText->text(), "Zoom Out....");
    Step(60); // 1.2 s
    EXPECT_TRUE(controller->isDelay);
    Step(5);
    EXPECT_FALSE(controller->isDelay);
    hud->zoomOut->onClick().Invoke();
    EXPECT_FALSE(hud->IsZoomOut());
    EXPECT_FALSE(hud->clickZoomOut);
    EXPECT_TRUE(controller->isDelay);

    int saved = 0;
    hud->parts.saveItemPositions = [&] { ++saved; };
    for (const bool client : {false, true}) {
        LocalDataPlayer::ActiveWexa(client);
        log.Clear();
        hud->OnExit();
        EXPECT_EQ(saved, client ? 2 : 1);
        EXPECT_TRUE(log.Contains(client ? "LoadScene:WexaHome" : "LoadScene:newLearningPath")) << client;
    }
}

// The speech lab does not open while the selected character is busy.
TEST_F(InterfaceControlTest, TheSpeechLabIsRefusedWhileTheCharacterIsBusy) {
    ASSERT_TRUE(RunUntil([&] { return hud->IsStarted(); }, 200));
    auto* selected = controller->SelectedCharacter();
    ASSERT_NE(selected, nullptr);
    selected->Mode(Zerezore3V::CharacterBehaviour::ActivityMode::Chatting);
    log.Clear();
    hud->speechLabBtn->onClick().Invoke();
    EXPECT_FALSE(log.Contains("SFX_ClickSelect"));
    EXPECT_FALSE(SpeechLabAddOn::SpLManager::IsLive());
}

} // namespace
} // namespace room_tests
