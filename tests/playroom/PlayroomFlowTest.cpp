#include "tests/activities/tracing/PlayroomGameFixture.h"

#include "activities/tracing/hideandseek/HideAndSeekManager.h"
#include "activities/tracing/hideandseek/HideAndSeekPanel.h"
#include "activities/tracing/hideandseek/ItemHideAndSeek.h"
#include "app/PlayroomScene.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/PlayRoomSoundManager.h"
#include "playroom/room/BubbleQuestItem.h"
#include "playroom/room/UnpickableItem3D.h"
#include "playroom/room/quests/UIDailyManager.h"
#include "playroom/world/Environment3DSeam.h"
#include "playroom/world/GameControllerSeam.h"
#include "playroom/world/InterfaceControl.h"
#include "learning/rewards/ResultParticleManage.h"
#include "backend/storage/LocalDataPlayer.h"
#include "playroom/characters/CharacterDailyLife.h"
#include "tests/support/StoredNeeds.h"

#include "foundation/files/Services.h"
#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/AudioSource.h"
#include "engine/text/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/render/FrameRenderer.h"

#include <cmath>
#include <set>
#include <string>

namespace {

using HideAndSeek::HideAndSeekGameData;
using HideAndSeek::HideAndSeekManager;
using HideAndSeek::HideAndSeekPanel;
using HideAndSeek::ItemHideAndSeek;
using NeedType = Zerezore3V::CharacterDailyLife::NeedType;

// Whether the built-in daily quest of the word cards is complete.
bool MolesQuestComplete() {
    Zerezore3V::QuestSaveData* record = nullptr;
    Zerezore3V::QuestDataManager::Instance()->TryGetQuestSaveData("daily_moles", record);
    return record->completed;
}

class PlayroomFlowTest : public playroom_testing::PlayroomGameFixture {
protected:
    // The server answers the room's upload of the child's game data with the record it now holds.
    // The wall clock stands still, so the room's characters' needs do not drain while a test runs.
    PlayroomFlowTest() {
        routes["POST /api/childgamedata"] = [](const testing_support::RecordedRequest& request) {
            return testing_support::Reply(200, request.body);
        };
        engine::Clock::Set(engine::Clock::UtcNow(), engine::TimeSpan());
    }
    void TearDown() override {
        engine::Clock::Reset();
        PlayroomGameFixture::TearDown();
    }

    std::vector<std::string> RewardBodies() const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests())
            if (request.method == "POST" && request.path == "/api/reward/child") bodies.push_back(request.body);
        return bodies;
    }

    // The room open, with its cast, which comes in the room's first frame.
    void OpenRoom() {
        Open(SceneName::ZereZore3V);
        Step();
    }

    static engine::Vector3 CharacterAt() {
        return Zerezore3V::GameControllerSeam::selectedCharacter->transform()->position();
    }

    // Walks the character to the point with the room's walk buttons, one step a tap.
    void WalkTo(engine::Vector3 to) {
        const float step = vorlex::PlayroomScene::kStep;
        for (int guard = 0; guard < 40; ++guard) {
            const engine::Vector3 at = CharacterAt();
            const char* button = at.x < to.x - step / 2   ? "WalkRight"
                                 : at.x > to.x + step / 2 ? "WalkLeft"
                                 : at.z < to.z - step / 2 ? "WalkUp"
                                 : at.z > to.z + step / 2 ? "WalkDown"
                                                          : nullptr;
            if (!button) return;
            Tap(*engine::GameObject::Find(std::string("PlayroomCanvas/") + button));
        }
        ADD_FAILURE() << "the character did not get there";
    }
};

// Seven right taps: the reward count 3, then time up, 3 coins credited, the
// character's fun raised, the quest told, and the playroom again.
TEST_F(PlayroomFlowTest, TheWordCardsFromThePlayroomEndBackThereWithCoinsFunAndTheQuest) {
    wordReplies = {Words(10)};
    testing_support::StoreEmptyNeeds(CharacterType::Dovo);
    OpenWordCards();
    Game().percentOfInCorrect = 1; // every rising card shows the word on display
    Timer().Duration = 30;
    EXPECT_EQ(Game().CurrentWord(), "");
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(TapRightCard()) << "tap " << i;
    EXPECT_EQ(Game().CountCorrect(), 7);
    EXPECT_EQ(Game().RewardCounter(), 3);
    EXPECT_EQ(Game().textReward->text(), "3");
    ASSERT_TRUE(Await([] { return Timer().TimeUp(); }, 2000));
    EXPECT_TRUE(Timer().timeupPanel->activeSelf());
    ASSERT_TRUE(Await([&] { return ActiveScene() == "ZereZore3V" && !manager->IsLoading(); }, 2000));
    ASSERT_EQ(RewardBodies().size(), 1u);
    EXPECT_NE(RewardBodies()[0].find(R"("amount":3})"), std::string::npos) << RewardBodies()[0];
    EXPECT_EQ(Zerezore3V::CharacterDailyLife::GetNeedPercent(NeedType::Fun), 50.0f);
    EXPECT_TRUE(MolesQuestComplete());
}

TEST_F(PlayroomFlowTest, WithoutARightTapTheGameEndsWithoutCoinsButStillReportsTheGame) {
    wordReplies = {Words(10)};
    testing_support::StoreEmptyNeeds(CharacterType::Dovo);
    OpenWordCards();
    Timer().Duration = 2;
    ASSERT_TRUE(Await([&] { return ActiveScene() == "ZereZore3V" && !manager->IsLoading(); }, 1000));
    EXPECT_TRUE(RewardBodies().empty());
    EXPECT_EQ(engine::GameObject::Find("CanvasCoin(Clone)"), nullptr);
    EXPECT_TRUE(MolesQuestComplete());
    EXPECT_EQ(Zerezore3V::CharacterDailyLife::GetNeedPercent(NeedType::Fun), 50.0f);
}

// The room's camera shows the floor with the selected character's figure on it, and the figure
// goes where the walk buttons take the character.
TEST_F(PlayroomFlowTest, TheRoomIsDrawnWithTheCharactersFigureWhereItWalks) {
    OpenRoom();
    const engine::Vector3 chest =
        Zerezore3V::Environment3DSeam::camera3d->WorldToScreenPoint(CharacterAt() + engine::Vector3{0, 0.7f, 0});
    const auto x = static_cast<int32_t>(chest.x), y = static_cast<int32_t>(chest.y);
    engine::FrameRenderer renderer;
    const engine::Color32 withFigure = renderer.Render().GetPixel(x, y);
    const engine::Color32 below = renderer.Render().GetPixel(x, y - static_cast<int32_t>(chest.y / 4)); // the rug
    WalkTo(CharacterAt() + engine::Vector3{3 * vorlex::PlayroomScene::kStep, 0, 0});
    Step();
    EXPECT_NE(renderer.Render().GetPixel(x, y), withFigure);
    EXPECT_NE(withFigure, below);
}

// Without a configured track, the room loops one of its built-in tunes on its own music player.
TEST_F(PlayroomFlowTest, TheRoomLoopsOneOfItsTunesOnItsOwnPlayer) {
    OpenRoom();
    ASSERT_TRUE(Await([] {
        auto* room = PlayRoom::PlayRoomSoundManager::Instance();
        return room && room->bgm_audioSource && room->bgm_audioSource->isPlaying();
    }));
    const auto& player = PlayRoom::PlayRoomSoundManager::Instance()->bgm_audioSource;
    EXPECT_TRUE(player->loop());
    EXPECT_TRUE((std::set<std::string>{"bgm_play", "bgm_quiz", "bgm_run"}).contains(player->clip()->name()));
}

// The hunt from its play button: the introduction and the countdown, five
// pictures hidden, the character walked to each, the congratulation and the day marked done.
TEST_F(PlayroomFlowTest, TheHuntIsPlayedByWalkingToEveryPictureAndMarksTheDayDone) {
    wordReplies = {Words(5)};
    OpenRoom();
    auto& hunt = *engine::Object::FindObjectOfType<HideAndSeekManager>();
    auto& panel = *engine::Object::FindObjectOfType<HideAndSeekPanel>();
    Tap(*engine::GameObject::Find("PlayroomCanvas/HideAndSeekButton"));
    EXPECT_TRUE(panel.inputBlocker->activeSelf());
    EXPECT_FALSE(panel.playButton->gameObject()->activeSelf());
    ASSERT_TRUE(Await([&] { return hunt.activeList.size() == 5u && hunt.hintList.size() == 5u; }, 2000));
    EXPECT_EQ(hunt.totalText->text(), "5");
    EXPECT_FALSE(panel.inputBlocker->activeSelf());
    while (!hunt.activeList.empty() && !HasFailure()) {
        const engine::Vector3 spot = hunt.activeList.front()->transform()->position();
        WalkTo(spot);
        ASSERT_TRUE(Await([&] { return !hunt.isPlaying && hunt.activeList.size() < 5u; }, 1000));
        Wait(3.0f);
    }
    ASSERT_TRUE(Await([&] { return hunt.congrateAnim->gameObject()->activeSelf(); }, 1000));
    Wait(1.1f);
    auto record =
        Quor::Services::ReadJson<HideAndSeekGameData>(HideAndSeekPanel::kRecordName, HideAndSeekPanel::kRecordFolder);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isPlay);
    EXPECT_EQ(record->checkIn, HideAndSeekPanel::Today());
    Wait(4.6f);
    EXPECT_FALSE(hunt.congrateAnim->gameObject()->activeSelf());
    EXPECT_FALSE(hunt.hintPanel->activeSelf());
}

// The room's bed has one place: while one character sleeps in it a second is refused, with
// nothing changed for either; once the first one's sleep ends, the second gets it.
TEST_F(PlayroomFlowTest, TheBedTakesOneSleeperAtATime) {
    OpenRoom();
    Zerezore3V::UnpickableItem3D* bed = nullptr;
    for (auto* item : engine::Object::FindObjectsOfType<Zerezore3V::UnpickableItem3D>())
        if (item->gameObject()->name() == "Bed") bed = item;
    ASSERT_NE(bed, nullptr);
    ASSERT_EQ(bed->stations.size(), 1u);
    auto characters = engine::Object::FindObjectsOfType<Zerezore3V::CharacterBehaviour>();
    ASSERT_GE(characters.size(), 2u);
    Zerezore3V::CharacterBehaviour& first = *characters[0];
    Zerezore3V::CharacterBehaviour& second = *characters[1];
    ASSERT_TRUE(first.PickItem(bed->gameObject(), true));
    EXPECT_TRUE(first.isInteraction());
    EXPECT_FALSE(second.PickItem(bed->gameObject(), true));
    EXPECT_FALSE(second.isInteraction());
    EXPECT_EQ(second.PickedObject(), nullptr);
    EXPECT_EQ(bed->stations[0].character.get(), &first);
    ASSERT_TRUE(Await([&] { return !bed->IsPicked(); }, 1000)) << "the sleep ends";
    EXPECT_TRUE(second.PickItem(bed->gameObject(), true));
    EXPECT_EQ(bed->stations[0].character.get(), &second);
}

// A coin reward shows the coin panel over the selected character, credits the coins once and
// goes; no amount and the client organisation's edition show and credit nothing.
TEST_F(PlayroomFlowTest, ACoinRewardShowsOverTheCharacterAndCreditsTheCoinsOnce) {
    OpenRoom();
    PlayRoom::InterfaceControl::CreateReward(0);
    LocalDataPlayer::ActiveWexa(true);
    PlayRoom::InterfaceControl::CreateReward(3);
    LocalDataPlayer::ActiveWexa(false);
    Step(5);
    EXPECT_EQ(engine::GameObject::Find("CanvasCoin(Clone)"), nullptr);
    EXPECT_TRUE(RewardBodies().empty());

    auto coinAt = [this](int coins) {
        PlayRoom::InterfaceControl::CreateReward(coins);
        auto* panel = engine::Object::FindObjectOfType<ResultParticleManage>();
        EXPECT_NE(panel, nullptr);
        if (!panel) return engine::Vector2{};
        EXPECT_EQ(panel->coinShowPanelText->text(), "x" + std::to_string(coins));
        const engine::Vector2 at = panel->coinObject->anchoredPosition();
        EXPECT_TRUE(Await([] { return engine::GameObject::Find("CanvasCoin(Clone)") == nullptr; }, 2000))
            << "the panel goes once its show ends";
        return at;
    };
    const engine::Vector2 first = coinAt(3);
    ASSERT_TRUE(Await([&] { return RewardBodies().size() == 1u; }));
    EXPECT_NE(RewardBodies()[0].find(R"("amount":3})"), std::string::npos) << RewardBodies()[0];
    WalkTo(CharacterAt() + engine::Vector3{2.0f * vorlex::PlayroomScene::kStep, 0.0f, 0.0f});
    EXPECT_NE(coinAt(2).x, first.x) << "the coins follow the character";
    ASSERT_TRUE(Await([&] { return RewardBodies().size() == 2u; }));
    EXPECT_NE(RewardBodies()[1].find(R"("amount":2})"), std::string::npos) << RewardBodies()[1];
}

// A needy character's bubble stands under the display's panels: where the open daily quest
// panel covers it, a finger reaches the panel, not the bubble behind it.
TEST_F(PlayroomFlowTest, AnOpenPanelStandsOverACharactersNeedBubble) {
    testing_support::StoreEmptyNeeds(CharacterType::Dovo);
    OpenRoom();
    ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<Zerezore3V::BubbleQuestItem>() != nullptr; }, 3000));
    engine::Ref<engine::GameObject> bubble(
        engine::Object::FindObjectOfType<Zerezore3V::BubbleQuestItem>()->gameObject());
    engine::Object::FindObjectOfType<Zerezore3V::UIDaily::UIDailyManager>(true)->Show();
    Step(60);
    ASSERT_TRUE(bubble);
    const engine::Vector3 at = bubble->transform()->position();
    engine::PointerEventData pointer(engine::EventSystem::current());
    pointer.position({at.x, at.y});
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::current()->RaycastAll(pointer, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_FALSE(hits.front().gameObject()->transform()->IsChildOf(bubble->transform()))
        << hits.front().gameObject()->name();
}

} // namespace
