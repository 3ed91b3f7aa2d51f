/*
 * Runs the quest tracker through start, save and reload on a small quest list and a clock set by
 * the tests. A test calls Start for a moment in time, plays, buys or edits the save in memory,
 * then calls Start again. The old tracker writes its save as it goes and the new one reads it, so
 * changes pass between runs through the disk. The rules on days and counts are rows of a table run
 * by one parameterised test; the separate tests after it cover the saved text, play mode and
 * listeners. A reference got from Start is good until the next Start.
 */
#include "playroom/world/QuestDataManager.h"

#include "backend/storage/LocalDataPlayer.h"

#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/files/Files.h"
#include "engine/files/Resources.h"
#include "engine/text/Clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::DateTime;
using Zerezore3V::QuestDataManager;
using Zerezore3V::QuestSaveData;

// Every kind of quest once: two login days, three daily quests, a Limit chain of two,
// a key quest and a daily key quest on the key "k", a schedule over the first week of
// March 2026 (Monday 2 to Friday 6) and two schedules that do not read.
constexpr const char* kQuests = R"([
  {"id":"login_1","active_condition":{"type":1,"data":{"days":7}},"achieve_condition":{"type":6,"data":{"day":1}}},
  {"id":"login_2","active_condition":{"type":1,"data":{"days":7}},"achieve_condition":{"type":6,"data":{"day":2}}},
  {"id":"daily_any","active_condition":{"type":1,"data":{"days":1}},
   "achieve_condition":{"type":2,"amount":2,"data":{"score":3}}},
  {"id":"daily_none","active_condition":{"type":1,"data":{"days":1}},
   "achieve_condition":{"type":2,"amount":1,"data":{"game_ids":[],"score":0}}},
  {"id":"daily_buy","active_condition":{"type":1,"data":{"days":1}},
   "achieve_condition":{"type":3,"amount":99,"data":{"item_id":"","amount":3}}},
  {"id":"limit_a","active_condition":{"type":0},"achieve_condition":{"type":5,"amount":1,"data":{"type":2}}},
  {"id":"limit_b","active_condition":{"type":0},"achieve_condition":{"type":5,"amount":1,"data":{"type":2}}},
  {"id":"key","active_condition":{"type":3,"data":{"key":"k"}},"achieve_condition":{"type":0,"amount":1}},
  {"id":"daily_key","active_condition":{"type":4,"data":{"key":"k"}},
   "achieve_condition":{"type":2,"amount":1,"data":{"game_ids":["CLAW_MACHINE"]}}},
  {"id":"march","active_condition":{"type":2,"data":{"dates":["2026-03-02 00:00:00Z","2026-03-06 00:00:00Z"]}},
   "achieve_condition":{"type":2,"amount":1,"data":{"game_ids":["FLASH_CARD"]}}},
  {"id":"one_date","active_condition":{"type":2,"data":{"dates":["2026-03-02 00:00:00Z"]}},
   "achieve_condition":{"type":2,"amount":1}},
  {"id":"bad_date","active_condition":{"type":2,"data":{"dates":["March","2027-03-06 00:00:00Z"]}},
   "achieve_condition":{"type":2,"amount":1}}
])";
constexpr const char* kTrack = R"([{"rewards":[],"point":20},{"rewards":[],"point":60}])";

// Tests move around within this day: 10 hours on is 19:30, still Monday.
const DateTime kMonday(2026, 3, 2, 9, 30, 0, engine::DateTimeKind::Local);

// Gives each test its own content files and ways to look into the tracker. The helpers are public
// because the table's lambdas call them from outside the class.
class QuestTracker : public testing_support::EngineFixture {
protected:
    // Both files have to be in place before the first Start, since the tracker takes its quests
    // and point steps from this resource root.
    QuestTracker() {
        const auto root = dataPath() / "assets";
        engine::Files::CreateFolder(root / "Config");
        engine::Files::WriteText(root / "Config/QuestDatas.json", kQuests);
        engine::Files::WriteText(root / "Config/DailyQuestProgress.json", kTrack);
        engine::Resources::SetRoot(root);
    }

public:
    // Starts the app at that local time: the last tracker goes (writing its save) and a new one inits.
    QuestDataManager& Start(DateTime at) {
        // Edits made in memory reach the next run here: ForceDestroy writes them, and the step
        // lets the destruction finish before Instance is asked for a new tracker.
        if (QuestDataManager::IsLive()) {
            QuestDataManager::Instance()->ForceDestroy();
            Step();
        }
        // SpecifyKind changes the label and does not shift the time, so the app's local time is
        // the one given: 09:30 goes in and create_date reads 09:30.
        engine::Clock::Set(DateTime::SpecifyKind(at, engine::DateTimeKind::Utc), {});
        QuestDataManager& tracker = *QuestDataManager::Instance();
        tracker.Init();
        return tracker;
    }
    QuestDataManager& Tracker() { return *QuestDataManager::Instance(); }

    // Returns a copy, so writing to it does not touch the save. The result is empty for a quest
    // that has not counted anything yet, which differs from a record that is present but not
    // completed.
    std::optional<QuestSaveData> Record(const std::string& id) {
        for (const QuestSaveData& record : Tracker().allSaveQuests.quests)
            if (record.id == id) return record;
        return std::nullopt;
    }
    bool Available(const std::string& id) {
        Zerezore3V::QuestData quest;
        return Tracker().TryGetAvailableQuestById(id, quest);
    }
    std::optional<std::string> SavedText() {
        return engine::Files::ReadText(dataPath() / "Resources/Save/AllQuestSaved.json");
    }
};

// One row of the table. The name ends up in the test's name, so it has to be unique and made of
// letters, digits or underscores; run gets a fixture made for that row alone.
struct Case {
    const char* name;
    std::function<void(QuestTracker&)> run;
};

class QuestTrackerRules : public QuestTracker, public testing::WithParamInterface<Case> {};

TEST_P(QuestTrackerRules, Holds) { GetParam().run(*this); }

const std::vector<Case> kCases{
    {"FirstStart",
     [](QuestTracker& t) {
         QuestDataManager& q = t.Start(kMonday);
         EXPECT_EQ(q.allSaveQuests.weekly_login, 1);
         // The daily start is cut to midnight, while create_date keeps the time of day.
         EXPECT_EQ(q.allSaveQuests.daily_start_date, "2026-03-02 00:00:00Z");
         EXPECT_EQ(q.allSaveQuests.create_date, "2026-03-02 09:30:00Z");
         ASSERT_TRUE(t.Record("login_1"));
         EXPECT_TRUE(t.Record("login_1")->completed);
         EXPECT_FALSE(t.Record("login_2")) << "day 2 is not reached";
         ASSERT_EQ(q.allSaveQuests.daily_progresses.size(), 2u);
         EXPECT_EQ(q.allSaveQuests.daily_progresses[1].point, 60);
     }},
    {"SecondStartThatDayChangesNoCount",
     [](QuestTracker& t) {
         // The 30 is set in memory and survives because the next Start makes this tracker write
         // its save first.
         t.Start(kMonday).allSaveQuests.daily_point = 30;
         QuestDataManager& q = t.Start(kMonday.AddHours(10));
         EXPECT_EQ(q.allSaveQuests.weekly_login, 1);
         EXPECT_EQ(q.allSaveQuests.daily_point, 30);
     }},
    {"ALaterDayClearsTheDailyQuests",
     [](QuestTracker& t) {
         QuestDataManager& first = t.Start(kMonday);
         first.DoPlayGame("QUIZ", 3);
         first.DoBuyItem("car", 1);
         first.allSaveQuests.daily_point = 30;
         first.allSaveQuests.daily_progresses[0].claimed = true;
         // With no definition for this id, nothing marks the record as belonging to a daily quest,
         // so the new day leaves it alone.
         first.allSaveQuests.quests.push_back(
             {.id = "gone_from_the_content", .completed = false, .claimed = false, .count = 4});
         // Monday 09:30 plus 24 hours minus 9 is Tuesday 00:30, just 15 hours after the first
         // start: the date decides, not a full day gone by.
         QuestDataManager& q = t.Start(kMonday.AddDays(1).AddHours(-9));
         EXPECT_EQ(q.allSaveQuests.weekly_login, 2);
         EXPECT_EQ(q.allSaveQuests.daily_point, 0);
         EXPECT_FALSE(q.allSaveQuests.daily_progresses[0].claimed);
         EXPECT_FALSE(t.Record("daily_any"));
         EXPECT_FALSE(t.Record("daily_buy"));
         EXPECT_TRUE(t.Record("gone_from_the_content")) << "a record without a definition stays";
         EXPECT_TRUE(t.Record("login_2")->completed);
     }},
    {"TheEighthCountedDayBeginsANewWeek",
     [](QuestTracker& t) {
         // Seven starts from Monday 2 to Sunday 8 March bring the count to 7; the one on Monday 9
         // takes it to 1 and not to 8.
         for (int day = 0; day < 7; ++day) t.Start(kMonday.AddDays(day));
         ASSERT_EQ(t.Tracker().allSaveQuests.weekly_login, 7);
         // login_1 got its record at the first start, so it sits at index 0. The claim is set so
         // that its loss shows the record was made anew.
         t.Tracker().allSaveQuests.quests[0].claimed = true; // login_1 claimed this week
         QuestDataManager& q = t.Start(kMonday.AddDays(7));
         EXPECT_EQ(q.allSaveQuests.weekly_login, 1);
         ASSERT_TRUE(t.Record("login_1"));
         EXPECT_FALSE(t.Record("login_1")->claimed) << "the week's records start again";
         EXPECT_TRUE(t.Record("login_1")->completed);
         EXPECT_FALSE(t.Record("login_2"));
     }},
    {"DaysWithoutAStartDoNotCount",
     [](QuestTracker& t) {
         t.Start(kMonday);
         // Friday is four days on, yet the count goes from 1 to 2 and not to 5.
         EXPECT_EQ(t.Start(kMonday.AddDays(4)).allSaveQuests.weekly_login, 2);
     }},
    {"PlayGameByGameList",
     [](QuestTracker& t) {
         QuestDataManager& q = t.Start(kMonday);
         std::vector<std::string> fired;
         // Collects the ids to show which quests moved. daily_any has no game list and takes any
         // game from a score of 3; daily_none has an empty list and takes none, though its score
         // of 0 would let the play in.
         q.OnQuestProgression.Add([&](const std::string& id, int, bool) { fired.push_back(id); });
         EXPECT_FALSE(q.DoPlayGame("QUIZ", 2)) << "below the score of 3";
         EXPECT_TRUE(q.DoPlayGame("QUIZ", 3));
         EXPECT_EQ(fired, std::vector<std::string>{"daily_any"}) << "the empty list counts no game";
         EXPECT_FALSE(t.Record("daily_any")->completed);
         q.DoPlayGame("QUIZ", 3);
         EXPECT_TRUE(t.Record("daily_any")->completed);
         q.DoPlayGame("QUIZ", 3);
         EXPECT_EQ(t.Record("daily_any")->count, 3) << "a completed quest keeps counting";
         EXPECT_TRUE(t.Record("daily_any")->completed);
         EXPECT_FALSE(t.Record("daily_none"));
     }},
    {"BuyItemWithAnEmptyItemIdCountsEveryPurchase",
     [](QuestTracker& t) {
         QuestDataManager& q = t.Start(kMonday);
         // Two different items add to one count: 2 and then 1 make 3, the amount inside data. If
         // the outer amount of 99 decided, the quest would still be open.
         q.DoBuyItem("car", 2);
         EXPECT_EQ(t.Record("daily_buy")->count, 2);
         EXPECT_FALSE(t.Record("daily_buy")->completed);
         q.DoBuyItem("drum", 1);
         EXPECT_EQ(t.Record("daily_buy")->count, 3);
         EXPECT_TRUE(t.Record("daily_buy")->completed) << "the exchange's own amount of 3 completes it";
     }},
    {"TheDailyKeyQuestOpensTheDayAfterItsKey",
     [](QuestTracker& t) {
         // The key is put into the save by hand, and the restart is needed because availability is
         // worked out at a start.
         t.Start(kMonday).allSaveQuests.key_quests.push_back({.key = "k", .create_date = "2026-03-02 00:00:00Z"});
         QuestDataManager& sameDay = t.Start(kMonday.AddHours(5));
         EXPECT_TRUE(t.Available("key"));
         EXPECT_FALSE(t.Available("daily_key"));
         // This play also counts for daily_any, so DoPlayGame can return true; the missing
         // daily_key record is what keeps the whole expression false.
         EXPECT_FALSE(sameDay.DoPlayGame("CLAW_MACHINE", 5) && t.Record("daily_key"));
         t.Start(kMonday.AddDays(1));
         EXPECT_TRUE(t.Available("daily_key"));
     }},
    {"TheLimitChainMovesOnAtTheNextStart",
     [](QuestTracker& t) {
         QuestDataManager& q = t.Start(kMonday);
         EXPECT_TRUE(t.Available("limit_a"));
         EXPECT_FALSE(t.Available("limit_b"));
         q.DoNeedActivity(2);
         // The pointer leads to the tracker's own record, unlike Record's copy, so the claim is
         // part of the save that the next start reads.
         QuestSaveData* record = nullptr;
         ASSERT_TRUE(q.TryGetQuestSaveData("limit_a", record));
         record->claimed = true;
         EXPECT_FALSE(t.Available("limit_b")) << "availability is fixed for the run";
         t.Start(kMonday.AddHours(1));
         EXPECT_FALSE(t.Available("limit_a"));
         EXPECT_TRUE(t.Available("limit_b"));
     }},
    {"TheScheduleHoldsOnItsFirstAndLastDays",
     [](QuestTracker& t) {
         t.Start(kMonday.AddDays(-1));
         EXPECT_FALSE(t.Available("march"));
         t.Start(kMonday);
         EXPECT_TRUE(t.Available("march"));
         // A score of 0 is too low for daily_any but enough for march, which sets no score. The
         // record made here is what the later starts keep or remove.
         t.Tracker().DoPlayGame("FLASH_CARD", 0);
         // Friday 09:30 plus 14 hours is 23:30 on the 6th. The end date is written as midnight at
         // the start of that day, so the last day has to count as a whole.
         t.Start(kMonday.AddDays(4).AddHours(14));
         EXPECT_TRUE(t.Available("march"));
         EXPECT_TRUE(t.Record("march")) << "still inside its dates";
         t.Start(kMonday.AddDays(5));
         EXPECT_FALSE(t.Available("march"));
         EXPECT_FALSE(t.Record("march")) << "removed at a start after its end";
     }},
    {"UnreadableDatesMakeAQuestUnavailable",
     [](QuestTracker& t) {
         QuestDataManager& q = t.Start(kMonday);
         EXPECT_FALSE(t.Available("one_date"));
         EXPECT_FALSE(t.Available("bad_date"));
         // Neither quest names a game or a score, so this play would count for both if their dates
         // did not shut them out.
         q.DoPlayGame("QUIZ", 5);
         EXPECT_FALSE(t.Record("one_date"));
         EXPECT_FALSE(t.Record("bad_date"));
     }},
    {"AnUnreadableDailyStartCountsAsToday",
     [](QuestTracker& t) {
         t.Start(kMonday).DoBuyItem("car", 1);
         t.Tracker().allSaveQuests.daily_start_date = "yesterday";
         // Two days on, the unreadable date neither raises the count nor clears the purchase, and
         // the field is given the midnight of this start.
         QuestDataManager& q = t.Start(kMonday.AddDays(2));
         EXPECT_EQ(q.allSaveQuests.weekly_login, 1);
         EXPECT_TRUE(t.Record("daily_buy"));
         EXPECT_EQ(q.allSaveQuests.daily_start_date, "2026-03-04 00:00:00Z");
     }},
};

INSTANTIATE_TEST_SUITE_P(, QuestTrackerRules, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The save reads back from disk in the exact form of its records, enumerations and lists in order.
TEST_F(QuestTracker, TheSaveIsWrittenAfterEachChangeInItsExactForm) {
    QuestDataManager& q = Start(kMonday);
    q.DoBuyItem("car", 1);
    Step();
    // The comparison is on text, so a renamed or reordered field fails here even if the tracker
    // could still read its own file. login_1 comes first because the start completed it before the
    // purchase.
    EXPECT_EQ(SavedText(),
              R"({"quests":[{"id":"login_1","completed":true,"claimed":false,"count":1},)"
              R"({"id":"daily_buy","completed":false,"claimed":false,"count":1}],)"
              R"("daily_progresses":[{"point":20,"claimed":false},{"point":60,"claimed":false}],"daily_point":0,)"
              R"("daily_start_date":"2026-03-02 00:00:00Z","create_date":"2026-03-02 09:30:00Z","key_quests":[],)"
              R"("weekly_login":1,"learning_path_progresses":[],"total_point":0,"total_progresses":[]})");
}

TEST_F(QuestTracker, TheSaveIsWrittenOnPauseAndAtSignOut) {
    QuestDataManager& q = Start(kMonday);
    // Set on the field and not through a Do call, so no quest progress asks for a save and the 7
    // has to reach the disk by the pause.
    q.allSaveQuests.daily_point = 7;
    engine().ApplicationPause(true);
    Step();
    ASSERT_TRUE(SavedText());
    EXPECT_NE(SavedText()->find(R"("daily_point":7)"), std::string::npos);
    q.allSaveQuests.daily_point = 9;
    q.ForceDestroy();
    Step();
    EXPECT_FALSE(QuestDataManager::IsLive());
    EXPECT_NE(SavedText()->find(R"("daily_point":9)"), std::string::npos);
}

TEST_F(QuestTracker, ThePlayModeCountsNothingButTheLoginDays) {
    // The calls below use values that count in the normal mode (a score of 5, three items,
    // activity 2), so the missing records come from the mode.
    LocalDataPlayer::ChangeMode(true);
    QuestDataManager& q = Start(kMonday);
    EXPECT_TRUE(Record("login_1")->completed);
    EXPECT_FALSE(q.DoPlayGame("QUIZ", 5));
    q.DoBuyItem("car", 3);
    q.DoNeedActivity(2);
    EXPECT_FALSE(Record("daily_any"));
    EXPECT_FALSE(Record("daily_buy"));
    EXPECT_FALSE(Record("limit_a"));
    EXPECT_FALSE(q.IsDailyGameActive("QUIZ"));
}

TEST_F(QuestTracker, ADailyGameIsActiveWhileItsQuestIsOpen) {
    QuestDataManager& q = Start(kMonday);
    EXPECT_FALSE(q.IsDailyGameActive(""));
    // daily_any takes any game and needs two plays, so QUIZ stays active until the second play
    // with a score of 3.
    EXPECT_TRUE(q.IsDailyGameActive("QUIZ"));
    q.DoPlayGame("QUIZ", 3);
    q.DoPlayGame("QUIZ", 3);
    EXPECT_FALSE(q.IsDailyGameActive("QUIZ"));
}

// A listener whose component went with its scene is passed over.
TEST_F(QuestTracker, AListenerWhoseOwnerIsGoneIsSkipped) {
    QuestDataManager& q = Start(kMonday);
    auto* panel = engine::GameObject::Create("Panel");
    int heard = 0;
    q.OnQuestProgression.Add(panel->transform(), [&](const std::string&, int, bool) { ++heard; });
    q.DoPlayGame("QUIZ", 3);
    // The panel is gone after the step. The second play still counts for daily_any, so heard
    // staying at 1 shows that the listener was left out, not that nothing happened.
    engine::Object::Destroy(panel);
    Step();
    q.DoPlayGame("QUIZ", 3);
    EXPECT_EQ(heard, 1);
}

} // namespace
