/*
 * Checks the room's quest panels against a small made-up set of quests: what the child sees and
 * what the tracker records. The fixture writes the quest and track files, fixes the clock, starts
 * the tracker on them and only then builds the display. A test acts through the tracker (buying,
 * claiming) or through a button's click event, then reads stages, texts, row order and coin
 * pop-ups. The tracker is one shared instance that does not hang on the canvas, so a test can
 * destroy the display and build a new one over the same tracker or a restarted one.
 */
#include "playroom/room/quests/QuestPanels.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/GameConfig.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/utility/ColorExtensions.h"
#include "learning/rewards/ResultParticleManage.h"
#include "playroom/room/InterfaceControl.h"
#include "playroom/room/PlayRoomSoundManager.h"
#include "playroom/room/aichat/ChatAiController.h"
#include "playroom/room/quests/AlertDailyLogin.h"
#include "playroom/room/quests/NewUIDailyManager.h"
#include "playroom/room/quests/QuickQuestsPanel.h"
#include "playroom/room/quests/UIDailyManager.h"
#include "tests/playroom/room/RoomScene.h"
#include "tests/support/LogCapture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/files/Files.h"
#include "engine/files/Resources.h"
#include "engine/text/Clock.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quest_panels {
namespace {

using Zerezore3V::NewUIDailyManager;
using Zerezore3V::QuestDataManager;
using Zerezore3V::QuestSaveData;
using Zerezore3V::UIDaily::DailyQuestItem;
using Zerezore3V::UIDaily::Stage;

// Seven login days paying 5 coins a day, and five daily quests, each done by buying its own
// item and worth 20 points and 5 coins.
std::string Quests(int dailyQuests) {
    std::string json = "[";
    // The reward grows with the day, 5 * day coins: day 1 pays 5, day 2 pays 10 and day 7 pays 35.
    for (int day = 1; day <= 7; ++day)
        json += R"({"id":"login_)" + std::to_string(day) + R"(","title":{"eng":"Day )" + std::to_string(day) +
                R"("},"active_condition":{"type":1,"data":{"days":7}},"achieve_condition":{"type":6,"data":{"day":)" +
                std::to_string(day) + R"(}},"rewards":[{"type":1,"id":"jewel","data":{"value":)" +
                std::to_string(5 * day) + "}}]},";
    // One letter ties a quest's id, title and item together: i = 4 gives "daily_e", titled "Buy e"
    // and done by buying one "e". The tests rely on this when they pass a letter to DoBuyItem.
    for (int i = 0; i < dailyQuests; ++i) {
        const std::string item(1, static_cast<char>('a' + i));
        json +=
            R"({"id":"daily_)" + item + R"(","title":{"eng":"Buy )" + item +
            R"("},"active_condition":{"type":1,"data":{"days":1}},"achieve_condition":{"type":3,"amount":1,"data":{"item_id":")" +
            item +
            R"(","amount":1}},"rewards":[{"type":0,"data":{"value":20}},{"type":1,"id":"jewel","data":{"value":5}}]},)";
    }
    // Every entry ends in a comma, and the last comma is overwritten by the closing bracket. The
    // seven login entries are written whatever dailyQuests is, so there is a comma to replace even
    // with 0 daily quests.
    json.back() = ']';
    return json;
}
// Three daily steps, given out of order: 40 points pay 4 coins, 20 pay 2, 60 pay 6.
constexpr const char* kTrack = R"([{"rewards":[{"type":1,"data":{"value":4}}],"point":40},
  {"rewards":[{"type":1,"data":{"value":2}}],"point":20},{"rewards":[{"type":1,"data":{"value":6}}],"point":60}])";

// A Wednesday morning, the third login day of the week.
const engine::DateTime kWednesday(2026, 3, 4, 9, 0, 0, engine::DateTimeKind::Utc);

// The room's display with its quest panels, over the tracker of the resources above.
class QuestPanelsTest : public room_tests::RoomScene {
protected:
    // The defaults serve the ordinary tests; a derived fixture passes its own quest count and
    // track. Both files have to exist under the new resource root before the tracker's Init
    // further down, and the clock is set before it too, so that the day it starts on does not
    // depend on the machine.
    explicit QuestPanelsTest(int dailyQuests = 5, const char* track = kTrack) {
        const auto root = dataPath() / "assets";
        engine::Files::CreateFolder(root / "Config");
        engine::Files::WriteText(root / "Config/QuestDatas.json", Quests(dailyQuests));
        engine::Files::WriteText(root / "Config/DailyQuestProgress.json", track);
        engine::Resources::SetRoot(root);
        engine::Clock::Set(kWednesday, {});
        GameConfig::Instance()->configData.playroom.emplace().enable_ai_chat = true;
        // The room's tracker read the built-in quests; this one reads the quests above.
        if (QuestDataManager::IsLive()) {
            // The Step lets the destruction finish before the save file is deleted and a new
            // tracker starts. Without the deletion, records saved by the earlier tracker could be
            // taken up by the new one.
            Tracker().ForceDestroy();
            Step();
            engine::Files::DeleteFile(dataPath() / "Resources/Save/AllQuestSaved.json");
        }
        Tracker().Init();
        // Makes this the third login day in a row: days 1 to 3 are completed and can be claimed,
        // days 4 to 7 stay locked. The calendar tests count on exactly this split.
        Tracker().DoContinueLogin(3);
        engine::GameObject::Create("Loading")->AddComponent<LoadingSceneManager>();
        engine::GameObject::Create("PlayRoomSoundManager")->AddComponent<PlayRoom::PlayRoomSoundManager>()->isInit =
            true;
        engine::GameObject* chatObject = engine::GameObject::Create("ChatAiController");
        // The object is switched off before the controller is added and stays off. The tests need
        // it only for its conversation event, which they raise by hand.
        chatObject->SetActive(false);
        chat = chatObject->AddComponent<AiChat::ChatAiController>();
        canvas = QuorUI::MakeScreenCanvas("PlayroomCanvas", 3);
        // The quest panels take the display by reference, so it has to be built first, on the same
        // canvas.
        hud = Zerezore3V::InterfaceControl::Build(canvas->transform());
        Zerezore3V::QuestPanels::Build(canvas->transform(), *hud);
    }

    static QuestDataManager& Tracker() { return *QuestDataManager::Instance(); }
    template <typename T>
    static T* Find() {
        // Passing true includes switched-off objects; most of these panels are hidden when a test
        // looks them up.
        return engine::Object::FindObjectOfType<T>(true);
    }
    // Counts the coin pop-ups now in the scene; the tests take one pop-up as one payment and read
    // its coinValue.
    static std::vector<ResultParticleManage*> CoinPanels() {
        return engine::Object::FindObjectsOfType<ResultParticleManage>();
    }
    // Returns a copy, so a test has to call it again after a claim to see the change. The id must
    // be one the tracker holds a record for.
    static QuestSaveData Record(const std::string& id) {
        QuestSaveData* record = nullptr;
        Tracker().TryGetQuestSaveData(id, record);
        return *record;
    }
    // The display's entries are kept as rectangles with the button on the same object. Both
    // overloads raise the click event itself, without a pointer, so whether a button can be
    // pressed is checked apart through interactable().
    static void Tap(engine::RectTransform* hudButton) { hudButton->GetComponent<engine::Button>()->onClick().Invoke(); }
    static void Tap(engine::Button* button) { button->onClick().Invoke(); }
    // The division is cut down to whole steps, so the scene runs for the time asked or slightly
    // less. Checks that something has not happened yet depend on not overshooting.
    void StepFor(float seconds) { Step(static_cast<int>(seconds / kDefaultDt)); }

    // As a member it is set up before the constructor's body runs, so it also captures what is
    // logged while the tracker and panels are built.
    testing_support::LogCapture log;
    AiChat::ChatAiController* chat = nullptr;
    engine::Canvas* canvas = nullptr;
    Zerezore3V::InterfaceControl* hud = nullptr;
};

std::vector<Stage> DayStages(const Zerezore3V::UIDaily::UIDailyLogin& login) {
    std::vector<Stage> stages;
    for (const auto& day : login.lists) stages.push_back(day->MyStage());
    return stages;
}

TEST_F(QuestPanelsTest, OnTheThirdLoginDayTheCalendarOpensOnceAndAClaimedDayPaysAndCloses) {
    // The flag is static and outlives the panels, so it is reset here to play the first display of
    // a run. It has to be false before the Step in which the calendar decides whether to open.
    Zerezore3V::UIDaily::AlertDailyLogin::FirstTime = false;
    Step();
    auto* login = Find<Zerezore3V::UIDaily::UIDailyLogin>();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->gameObject()->activeSelf()) << "a present waits, so the calendar opened by itself";
    EXPECT_TRUE(Zerezore3V::UIDaily::AlertDailyLogin::FirstTime);
    EXPECT_EQ(DayStages(*login), (std::vector<Stage>{Stage::Unlock, Stage::Unlock, Stage::Unlock, Stage::Lock,
                                                     Stage::Lock, Stage::Lock, Stage::Lock}));
    const auto& day2 = login->lists[1];
    EXPECT_EQ(day2->text->text(), "Day 2");
    EXPECT_EQ(day2->icon->GetComponentInChildren<engine::Text>(true)->text(), "x10");
    EXPECT_TRUE(day2->m_btn->interactable());
    EXPECT_FALSE(login->lists[3]->m_btn->interactable());
    EXPECT_EQ(login->lists[3]->text->color(), ColorExtensions::HexToColor("#90C8EC"));
    EXPECT_EQ(day2->shadow()->effectColor(), ColorExtensions::HexToColor("#FFFFFF"));
    // The calendar slides in; y = 0 is its resting place. Waiting for it here makes the later
    // check, that it has not moved 0.95 s after the claim, mean something.
    RunUntil([&] { return login->m_rectTranfrom()->anchoredPosition().y == 0.0f; }, 200);

    Tap(day2->m_btn.get());
    EXPECT_EQ(day2->MyStage(), Stage::Claimed);
    EXPECT_TRUE(day2->correctIcon->activeSelf());
    EXPECT_FALSE(day2->icon->gameObject()->activeSelf());
    EXPECT_TRUE(Record("login_2").claimed);
    EXPECT_EQ(CoinPanels().size(), 1u) << "the coin pop-up credits the day's coins";
    // The calendar waits a second, then slides away.
    StepFor(0.95f);
    EXPECT_EQ(login->m_rectTranfrom()->anchoredPosition().y, 0.0f);
    EXPECT_TRUE(RunUntil([&] { return !login->gameObject()->activeSelf(); }, 60));

    // The claim is on disk, and a new display the same run does not open the calendar again.
    const auto saved = engine::Files::ReadText(dataPath() / "Resources/Save/AllQuestSaved.json");
    ASSERT_TRUE(saved);
    // The search is on the raw text, so it also depends on the order of the three keys and on
    // there being no spaces between them.
    EXPECT_NE(saved->find(R"("id":"login_2","completed":true,"claimed":true)"), std::string::npos) << *saved;
    engine::Object::Destroy(canvas->gameObject());
    Step();
    canvas = QuorUI::MakeScreenCanvas("PlayroomCanvas", 3);
    Zerezore3V::QuestPanels::Build(canvas->transform(), *Zerezore3V::InterfaceControl::Build(canvas->transform()));
    Step();
    // Days 1 and 3 are still unclaimed, so presents are waiting; the calendar stays shut because
    // FirstTime is already true.
    EXPECT_FALSE(Find<Zerezore3V::UIDaily::UIDailyLogin>()->gameObject()->activeSelf());
}

TEST_F(QuestPanelsTest, MissingLoginDaysStayLockedAndAStrayRecordIsShownWithAWarning) {
    // The sixth and seventh login quests gone, and the first day's record with them.
    std::erase_if(Tracker().questDatas,
                  [](const auto& quest) { return quest.id == "login_6" || quest.id == "login_7"; });
    // The changes are made before the first Step, so the calendar fills its days from the damaged
    // lists. Of the three completed records two remain, those of days 2 and 3, and they land on
    // days 1 and 2.
    std::erase_if(Tracker().allSaveQuests.quests, [](const auto& record) { return record.id == "login_1"; });
    Step();
    auto* login = Find<Zerezore3V::UIDaily::UIDailyLogin>();
    EXPECT_TRUE(log.Contains("ID quest and save not match"));
    // Day 1 shows the second day's record, day 3 has none left.
    EXPECT_EQ(DayStages(*login), (std::vector<Stage>{Stage::Unlock, Stage::Unlock, Stage::Lock, Stage::Lock,
                                                     Stage::Lock, Stage::Lock, Stage::Lock}));
    EXPECT_EQ(login->lists[6]->text->text(), "");
}

TEST_F(QuestPanelsTest, DailyRowsRiseWhenDoneAndFallWhenClaimed) {
    // Two quests are done before the list is first opened, which tests the initial sorting; "e" is
    // done later to test the move while it is open.
    Tracker().DoBuyItem("a", 1);
    Tracker().DoBuyItem("c", 1);
    Step();
    Tap(hud->questUI.get());
    Step();
    auto* list = Find<Zerezore3V::UIDaily::UIDailyQuests>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->questItems.size(), 5u);
    EXPECT_EQ(list->statusText->text(), "2/5 Completed");
    // questItems keeps the quests' order while the rows change places on the screen, so row('e')
    // is still entry 4 after it has moved. The place on the screen is read from the sibling index.
    const auto row = [&](char item) { return list->questItems[static_cast<std::size_t>(item - 'a')].get(); };
    EXPECT_EQ(row('a')->MyStage, DailyQuestItem::Stage::Done);
    EXPECT_LT(row('c')->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(row('b')->MyStage, DailyQuestItem::Stage::Proceed);
    EXPECT_TRUE(row('b')->goBtn->gameObject()->activeSelf());
    EXPECT_FALSE(row('b')->claimBtn->gameObject()->activeSelf());

    // Done while the panel is open: to the top with its claim button.
    Tracker().DoBuyItem("e", 1);
    EXPECT_EQ(row('e')->transform()->GetSiblingIndex(), 0);
    EXPECT_TRUE(row('e')->claimBtn->gameObject()->activeSelf());
    EXPECT_EQ(list->statusText->text(), "3/5 Completed");
    // Claimed: to the end, its points on the bar.
    Tap(row('e')->claimBtn.get());
    EXPECT_EQ(row('e')->MyStage, DailyQuestItem::Stage::Claimed);
    EXPECT_EQ(row('e')->transform()->GetSiblingIndex(), 4);
    EXPECT_TRUE(row('e')->claimedBtn->gameObject()->activeSelf());
    // The bar is the points over the last step's point: one claimed quest gives 20 of 60, a third.
    // 20 points also reach the first step exactly, which is enough to unlock it.
    EXPECT_FLOAT_EQ(list->questRewardProgress->fillAmount(), 20.0f / 60.0f);
    EXPECT_EQ(list->rewardItems[0]->MyStage(), Stage::Unlock) << "the steps are sorted by point";
    EXPECT_EQ(list->rewardItems[0]->point, 20);
    EXPECT_EQ(list->rewardItems[1]->MyStage(), Stage::Lock);
}

TEST_F(QuestPanelsTest, TwoReachedStepsAreListedAndClaimedTogether) {
    Tap(hud->questUI.get());
    Step();
    auto* list = Find<Zerezore3V::UIDaily::UIDailyQuests>();
    for (char item : {'a', 'b', 'c'}) Tracker().DoBuyItem(std::string(1, item), 1);
    // Claims a and b but leaves c done and unclaimed, so the points are 2 * 20 = 40: the steps at
    // 20 and 40 are reached, the one at 60 is not.
    for (const auto& row : list->questItems)
        if (row->MyStage == DailyQuestItem::Stage::Done && row->data.id != "daily_c") Tap(row->claimBtn.get());
    ASSERT_EQ(Tracker().DailyProgressionPoint(), 40);
    EXPECT_FLOAT_EQ(list->questRewardProgress->fillAmount(), 40.0f / 60.0f);

    // Tapping the step at 40 opens a preview of all reached steps, not of that one alone. The
    // track file lists 40 before 20, hence "4" before "2" in the pop-up.
    Tap(list->rewardItems[1]->claimBtn.get());
    Step();
    auto* popup = list->popupReward.get();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    ASSERT_EQ(popup->activeItems.size(), 2u);
    EXPECT_EQ(popup->activeItems[0]->GetComponent<Zerezore3V::UIDaily::UIRewardItem>()->text->text(), "4");
    EXPECT_EQ(popup->activeItems[1]->GetComponent<Zerezore3V::UIDaily::UIRewardItem>()->text->text(), "2")
        << "in the track's order";
    EXPECT_EQ(Tracker().DailyProgressionPoint(), 40) << "the preview claims nothing";
    EXPECT_EQ(list->rewardItems[0]->MyStage(), Stage::Unlock);

    Tap(popup->claimBtn.get());
    ASSERT_EQ(CoinPanels().size(), 1u);
    // Both steps are paid in one pop-up, 4 + 2 = 6 coins.
    EXPECT_EQ(CoinPanels()[0]->coinValue, 6);
    EXPECT_EQ(list->rewardItems[0]->MyStage(), Stage::Claimed);
    EXPECT_EQ(list->rewardItems[1]->MyStage(), Stage::Claimed);
    EXPECT_EQ(list->rewardItems[2]->MyStage(), Stage::Lock);
    EXPECT_TRUE(popup->onClickClaim.Empty()) << "the pop-up's listener went with its claim";
}

TEST_F(QuestPanelsTest, TheQuickListShowsTheDoneQuestFirstAndTwoOpenOnes) {
    Tracker().DoBuyItem("d", 1);
    Step();
    auto* quick = Find<Zerezore3V::UIDaily::QuickQuestsPanel>();
    ASSERT_EQ(quick->activeList.size(), 3u);
    // Looks the entry up anew at each call, so after the claim it reads the refreshed list and not
    // the rows from before.
    const auto item = [&](std::size_t i) {
        return quick->activeList[i]->GetComponent<Zerezore3V::UIDaily::QuickQuestItem>();
    };
    EXPECT_EQ(item(0)->title->text(), "Buy d");
    EXPECT_TRUE(item(0)->activeObj->activeSelf());
    EXPECT_EQ(item(0)->title->fontStyle(), engine::FontStyle::Bold);
    EXPECT_EQ(item(1)->title->text(), "Buy a");
    EXPECT_FALSE(item(1)->activeObj->activeSelf());
    EXPECT_EQ(item(2)->title->text(), "Buy b");
    // A claim takes the quest off the list.
    std::vector<Zerezore3V::RewardData> rewards;
    Tracker().TryClaimReward("daily_d", rewards);
    Step();
    // The claimed quest leaves and the next open one moves up, so the list is still three long: a,
    // b and now c.
    EXPECT_EQ(quick->activeList.size(), 3u);
    EXPECT_EQ(item(0)->title->text(), "Buy a");
}

// The chest's three rows: none, two and three done.
TEST_F(QuestPanelsTest, TheChestRowsOpenOneByOneAndTheThirdDoneOpensTheChest) {
    auto* manager = Find<NewUIDailyManager>();
    // Opens the panel without any step being reached, which the first checks need.
    manager->ShowTutorial();
    Step();
    auto* chest = manager->newUIDailyQuest.get();
    ASSERT_EQ(chest->questItems.size(), 3u);
    EXPECT_TRUE(chest->questItems[0]->goBtn->interactable()) << "the first row is the next to do";
    EXPECT_FALSE(chest->questItems[1]->goBtn->interactable());
    EXPECT_FALSE(chest->cheatOpen->activeSelf());

    Tracker().DoBuyItem("a", 1);
    Tracker().DoBuyItem("b", 1);
    // Unlike the daily list, the chest claims a quest by itself: nothing is tapped here, and the
    // points still rise to 2 * 20 = 40.
    EXPECT_TRUE(Record("daily_a").claimed && Record("daily_b").claimed) << "claimed as soon as done";
    EXPECT_EQ(Tracker().DailyProgressionPoint(), 40);
    EXPECT_FALSE(chest->questItems[1]->goBtn->interactable());
    EXPECT_EQ(chest->questItems[1]->unlockImg->sprite(), chest->questItems[1]->correctQuestSpr);
    EXPECT_TRUE(chest->questItems[2]->goBtn->interactable());
    EXPECT_FALSE(chest->IsComplete());

    Tracker().DoBuyItem("c", 1);
    // Three quests make 60 points, the track's last step, so the chest is full although d and e
    // are still open.
    EXPECT_TRUE(chest->IsComplete());
    EXPECT_TRUE(chest->cheatOpen->activeSelf());
    EXPECT_FALSE(chest->cheat->gameObject()->activeSelf());
    EXPECT_TRUE(Tracker().IsDailyQuestComplete());

    // The preview finds the reached steps: confetti, then the hand over the open button.
    manager->CheckComplete();
    EXPECT_FALSE(manager->closeBtn->gameObject()->activeSelf()) << "the child has to open the chest";
    EXPECT_TRUE(RunUntil([&] { return chest->hand->activeSelf(); }, 300));
    EXPECT_TRUE(chest->cheatBtn->interactable());
    Tap(chest->cheatBtn.get());
    // Still short of the 0.4 s delay. The empty list also shows that the three automatic claims
    // left no coin pop-up of their own.
    StepFor(0.3f);
    EXPECT_TRUE(CoinPanels().empty()) << "the chest pays 0.4 s after its button";
    EXPECT_TRUE(RunUntil([] { return !CoinPanels().empty(); }, 20));
    // All three steps at once: 2 + 4 + 6 = 12 coins.
    EXPECT_EQ(CoinPanels()[0]->coinValue, 12);
    EXPECT_FALSE(manager->gameObject()->activeSelf());
    EXPECT_TRUE(Tracker().IsQuestAllClaimed());

    // Every step is claimed: Show does nothing, the tutorial still opens the panel.
    manager->Show();
    EXPECT_FALSE(manager->gameObject()->activeSelf());
    manager->ShowTutorial();
    EXPECT_TRUE(manager->gameObject()->activeSelf());
}

TEST_F(QuestPanelsTest, AConversationEndingWithTheTrackFullOpensTheChestWithoutItsCloseButton) {
    Step();
    auto* manager = Find<NewUIDailyManager>();
    chat->OnCoversationEnd.Invoke(AiChat::ChatAiController::ActivityType::None);
    EXPECT_FALSE(manager->gameObject()->activeSelf()) << "the track is not full";
    // Sets the points to the last step directly, with no quest done, so that the full track alone
    // is what differs for the tracker between the two conversation endings.
    Tracker().allSaveQuests.daily_point = 60;
    chat->OnCoversationEnd.Invoke(AiChat::ChatAiController::ActivityType::Funny);
    EXPECT_TRUE(manager->gameObject()->activeSelf());
    EXPECT_FALSE(manager->closeBtn->gameObject()->activeSelf());
}

// Claims late on Wednesday, then a new start just after midnight: the login calendar moves on to
// Thursday's present, the daily list and track begin again, the login claim is kept.
TEST_F(QuestPanelsTest, ANewStartAfterMidnightBeginsTheDayAgainAndKeepsTheLoginClaims) {
    // 9:00 plus 14 h 59 min is 23:59 on Wednesday; the second setting, plus 15 h 1 min, is 00:01
    // on Thursday. Two minutes apart, but a new day.
    engine::Clock::Set(kWednesday.AddHours(14).AddMinutes(59), {});
    Tracker().allSaveQuests.weekly_login = 3; // the week's third login day, as the fixture plays it
    Tracker().DoBuyItem("a", 1);
    std::vector<Zerezore3V::RewardData> rewards;
    ASSERT_TRUE(Tracker().TryClaimReward("daily_a", rewards));
    ASSERT_TRUE(Tracker().TryClaimReward("login_3", rewards));
    // The 20 points of daily_a reach the first step, so there is a claimed step as well as a
    // claimed quest for the new day to clear.
    ASSERT_TRUE(Tracker().TryClaimDailyRewards(rewards, true));

    engine::Clock::Set(kWednesday.AddHours(15).AddMinutes(1), {});
    engine::Object::Destroy(canvas->gameObject());
    // A restart as the app would have it: display and tracker go, a Step lets them finish, and
    // Init reads the save. The save file is kept here, unlike in the fixture's setup, because the
    // login claim has to come back from it.
    Tracker().ForceDestroy();
    Step();
    Tracker().Init();
    Zerezore3V::UIDaily::AlertDailyLogin::FirstTime = false; // a new run of the app
    canvas = QuorUI::MakeScreenCanvas("PlayroomCanvas", 3);
    hud = Zerezore3V::InterfaceControl::Build(canvas->transform());
    Zerezore3V::QuestPanels::Build(canvas->transform(), *hud);
    Step();
    auto* login = Find<Zerezore3V::UIDaily::UIDailyLogin>();
    EXPECT_TRUE(login->gameObject()->activeSelf());
    // Day 3 keeps its claim, day 4 opens with the new day, and days 1 and 2 can still be claimed.
    EXPECT_EQ(DayStages(*login), (std::vector<Stage>{Stage::Unlock, Stage::Unlock, Stage::Claimed, Stage::Unlock,
                                                     Stage::Lock, Stage::Lock, Stage::Lock}));
    Tap(hud->questUI.get());
    Step();
    auto* list = Find<Zerezore3V::UIDaily::UIDailyQuests>();
    EXPECT_EQ(list->statusText->text(), "0/5 Completed");
    EXPECT_EQ(list->questItems[0]->MyStage, DailyQuestItem::Stage::Proceed);
    EXPECT_EQ(list->rewardItems[0]->MyStage(), Stage::Lock) << "the daily track begins again";
    EXPECT_EQ(list->questRewardProgress->fillAmount(), 0.0f);
}

// No daily quest and no daily step: the quick list hides, the bar stays empty.
class EmptyQuestPanelsTest : public QuestPanelsTest {
protected:
    // No daily quests and an empty track; the seven login quests are still written.
    EmptyQuestPanelsTest() : QuestPanelsTest(0, "[]") {}
};

TEST_F(EmptyQuestPanelsTest, NoDailyQuestHidesTheQuickListAndNoStepKeepsTheBarAtZero) {
    // Points without a step: there is no last step to divide 30 by, and the bar has to stay at 0.
    Tracker().allSaveQuests.daily_point = 30;
    Step();
    EXPECT_FALSE(Find<Zerezore3V::UIDaily::QuickQuestsPanel>()->gameObject()->activeSelf());
    Tap(hud->questUI.get());
    Step();
    auto* list = Find<Zerezore3V::UIDaily::UIDailyQuests>();
    EXPECT_EQ(list->questRewardProgress->fillAmount(), 0.0f);
    EXPECT_EQ(list->statusText->text(), "0/0 Completed");
    EXPECT_FALSE(Tracker().IsDailyQuestComplete());
}

} // namespace
} // namespace quest_panels
