#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace e2e {
namespace {

using Json = nlohmann::json;

Json Save(const AppRun& run) {
    std::ifstream file(run.AppData() / "Resources/Save/AllQuestSaved.json");
    return Json::parse(file, nullptr, false);
}

bool Claimed(const Json& save, const std::string& id) {
    for (const Json& record : save.value("quests", Json::array()))
        if (record.value("id", "") == id) return record.value("claimed", false);
    return false;
}

std::string Repeat(const std::string& steps, int times) {
    std::string script;
    for (int time = 0; time < times; ++time) script += steps;
    return script;
}

const std::string kClaimFirstDay = "+1 wait DailyLogin/Board/Day1\n+1 tap DailyLogin/Board/Day1\n";
// The car at 30 bought in the shop, going on to the inventory, whose tab bar is closed.
const std::string kBuyTheCar =
    "+3 tap PlayroomCanvas/ShopButton\n+0 wait Buy{30}\n+1 tap Buy{30}\n"
    "+0 wait ToyConfirm/Confirm/ConfirmButton\n+1 tap ToyConfirm/Confirm/ConfirmButton\n"
    "+0 wait ToyConfirm/Purchased/CheckInventory\n+1 tap ToyConfirm/Purchased/CheckInventory\n"
    "+0 wait ToyList/Viewport/Content/CAR\n+1 tap CloseTab\n";
// The daily list opened once a done quest shows its claim button; the first such quest claimed;
// the list closed.
const std::string kOpenList = "+2 tap InterfaceControl/QuestButton\n+0 wait DailyQuestItem(Clone)/Claim\n";
const std::string kClaimDone = "+2 tap DailyQuestItem(Clone)/Claim\n";
const std::string kCloseList = "+2 tap DailyQuests/Board/Close\n";
// The reached step's claim (the n-th step shown with a claim button) and the pop-up's.
std::string ClaimStep(int shown) {
    return "+1 tap RewardStep(Clone)/Claim#" + std::to_string(shown) +
           "\n+0 wait PopupReward/Board/Claim\n+2 tap PopupReward/Board/Claim\n";
}
const std::string kWhackAMole = "+2 tap PlayroomCanvas/WrackAMoleQuest\n+0 wait Timer\n+0 wait GameController\n";
const std::string kFlashCards =
    "+2 tap PlayroomCanvas/FlashCardQuest\n+0 wait FlashCardCanvas(Clone)/Cards/Card0/Finger\n" +
    Repeat("+3 tap FlashCardCanvas(Clone)/Cards/Card0\n", 21) +
    "+0 wait CanvasCoin(Clone)/PanelCoin/NextButton\n"
    "+0 tap CanvasCoin(Clone)/PanelCoin/NextButton\n+0 wait GameController\n";

// The day's quests in the playroom, in the app process against the stand-in process, entered
// from the home's "Playroom" cell with the demo child's 100 jewels: the first start of the day
// opens the login calendar by itself, whose first day pays 5; buying the car at 30 in the shop (and going on to the inventory, whose tab bar is closed)
// does the daily shopping quest, claimed from the daily list for its 20 points; the step of 20
// points pays 2 through the reward pop-up. A second start the same day opens no calendar (the
// back button is free) and pays nothing again: every claim is kept in the save.
TEST(PlayroomDailyRun, TheDaysPresentAQuestAndItsStepAreClaimedOnceAndKept) {
    AppRun run;
    const std::string steps =
        kClaimFirstDay + kBuyTheCar + kOpenList + kClaimDone + ClaimStep(1) + "+3 wait Playroom\n";
    const std::string input = PlayroomScript(run, steps, Json::object(), kPlayroomBackHome, "");
    ASSERT_EQ(Balance(run, "jewel"), 100) << run.RequestLog();
    const AppResult first = run.Run({"--seed", "1", "--input", input, "--seconds", "150"});
    ASSERT_EQ(first.status, 0) << first.log;
    EXPECT_EQ(LinesWith(first.log, "[Input] +1 quit").size(), 1u) << first.log;
    EXPECT_EQ(Balance(run, "jewel"), 100 + 5 - 30 + 2) << run.RequestLog();
    Json save = Save(run);
    ASSERT_TRUE(save.is_object()) << first.log;
    EXPECT_TRUE(Claimed(save, "login_day_1")) << save.dump();
    EXPECT_TRUE(Claimed(save, "daily_buy")) << save.dump();
    EXPECT_EQ(save.value("daily_point", 0), 20);
    EXPECT_TRUE(save["daily_progresses"][0].value("claimed", false)) << save.dump();
    EXPECT_FALSE(save["daily_progresses"][1].value("claimed", true)) << save.dump();

    const AppResult second =
        run.Run({"--seed", "1", "--input",
                 PlayroomScript(run, "+2 wait Playroom\n", Json::object(), kPlayroomBackHome, ""), "--seconds", "60"});
    ASSERT_EQ(second.status, 0) << second.log;
    EXPECT_EQ(LinesWith(second.log, "[Input] +1 quit").size(), 1u) << second.log;
    EXPECT_EQ(Balance(run, "jewel"), 77) << run.RequestLog();
    save = Save(run);
    EXPECT_TRUE(Claimed(save, "login_day_1") && Claimed(save, "daily_buy")) << save.dump();
    EXPECT_EQ(save.value("daily_point", 0), 20);
    EXPECT_TRUE(LinesWith(first.log + second.log, "exception ").empty()) << first.log << second.log;
}

// The daily track's claim states, claimed or not, in track order.
std::vector<bool> StepsClaimed(const Json& save) {
    std::vector<bool> claimed;
    for (const Json& step : save.value("daily_progresses", Json::array()))
        claimed.push_back(step.value("claimed", false));
    return claimed;
}

// A day of quests over the app's wall clock, started at a given local time and stepped with the
// frames, in the app process against the stand-in process, entered from the home's "Playroom"
// cell each time. At 23:40 on the last day of the year the first start of the day opens the
// login calendar by itself, whose first day pays 5; buying the car at 30 in the shop does the
// daily shopping quest, claimed from the daily list for its 20 points, whose step pays 2 through
// the reward pop-up; the whack-a-mole game does a second daily quest, claimed for 40 points,
// whose step pays 6. A new start at 23:58 opens no calendar (the quest entry is free); the flash
// cards (1 for the right answer) do the third quest, claimed for 60 points, which also reaches
// the total track's first step (5, on its card); back in the room from the home page the chest
// panel opens by itself, its confetti's hand over the open chest, which pays the last step's 10.
// That run goes on past midnight before it ends, and the tracker keeps the day it started on.
// The next day's first start opens the calendar with its second day, which pays 10, and begins
// a new day of quests; a new start that day keeps every claim and opens nothing (the back button
// is free).
TEST(PlayroomDailyRun, ADayOfQuestsEndsInTheChestAndTheNextDayOpensItsCalendarDay) {
    AppRun run;
    const auto start = [&](const std::string& clock, const std::string& steps, const std::string& exit) {
        const std::string input = PlayroomScript(run, steps, Json::object(), exit, "");
        AppResult result = run.Run({"--seed", "1", "--clock", clock, "--input", input, "--seconds", "400"});
        EXPECT_EQ(result.status, 0) << result.log;
        EXPECT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
        EXPECT_TRUE(LinesWith(result.log, "exception ").empty()) << result.log;
        return result;
    };
    run.SignInDemoAccount();
    ASSERT_EQ(Balance(run, "jewel"), 100) << run.RequestLog();

    const AppResult evening = start("2026-12-31T23:40:00",
                                    kClaimFirstDay + kBuyTheCar + kOpenList + kClaimDone + ClaimStep(1) + kCloseList +
                                        kWhackAMole + kOpenList + kClaimDone + ClaimStep(2) + kCloseList,
                                    kPlayroomBackHome);
    EXPECT_EQ(LinesWith(evening.log, "[Clock] starts at 2026-12-31 23:40:00 local time").size(), 1u) << evening.log;
    EXPECT_EQ(Balance(run, "jewel"), 100 + 5 - 30 + 2 + 6) << run.RequestLog();
    Json save = Save(run);
    ASSERT_TRUE(save.is_object()) << evening.log;
    EXPECT_EQ(save.value("daily_point", 0), 40) << save.dump();
    EXPECT_EQ(StepsClaimed(save), (std::vector<bool>{true, true, false})) << save.dump();

    // The run's last step waits until 130 s after its start, 00:00:10 of the new year.
    const AppResult late = start(
        "2026-12-31T23:58:00",
        "+1 wait PlayroomCanvas/FlashCardQuest\n" + kFlashCards + kOpenList + kClaimDone +
            "+1 tap DisplayTotalReward_Canvas(Clone)/Panel/ClaimButton\n" + kCloseList + kPlayroomBackHome +
            "+0 wait GroupItem(Clone)/NewCellItem(Clone)\n"
            "+1 tap GroupItem(Clone)/NewCellItem(Clone)[cell-7600]{Playroom}\n"
            "+0 wait NewUIDaily/Board/NewDailyQuestList/Hand\n+1 tap NewUIDaily/Board/NewDailyQuestList/OpenChest\n"
            "+3 wait GameController\n",
        std::string(kPlayroomBackHome) + "+0 wait GroupItem(Clone)/NewCellItem(Clone)\n130 wait GroupItem(Clone)\n");
    const auto chest = late.log.find("[Input] +1 tap NewUIDaily/Board/NewDailyQuestList/OpenChest");
    const auto midnight = late.log.find("[Input] 130 wait GroupItem(Clone)");
    EXPECT_TRUE(chest != std::string::npos && midnight != std::string::npos && chest < midnight) << late.log;
    EXPECT_EQ(Balance(run, "jewel"), 83 + 1 + 5 + 10) << run.RequestLog();
    save = Save(run);
    EXPECT_EQ(save.value("daily_point", 0), 60) << save.dump();
    EXPECT_EQ(StepsClaimed(save), (std::vector<bool>{true, true, true})) << save.dump();
    EXPECT_EQ(save.value("daily_start_date", ""), "2026-12-31 00:00:00Z") << save.dump();
    for (const char* id : {"login_day_1", "daily_buy", "daily_moles", "daily_flash_card"})
        EXPECT_TRUE(Claimed(save, id)) << id << ": " << save.dump();
    EXPECT_TRUE(save["total_progresses"][0].value("claimed", false)) << save.dump();

    const AppResult nextDay =
        start("2027-01-01T00:30:00", "+1 wait DailyLogin/Board/Day2\n+1 tap DailyLogin/Board/Day2\n+3 wait Playroom\n",
              kPlayroomBackHome);
    EXPECT_EQ(Balance(run, "jewel"), 99 + 10) << run.RequestLog();
    save = Save(run);
    EXPECT_EQ(save.value("daily_start_date", ""), "2027-01-01 00:00:00Z") << save.dump();
    EXPECT_EQ(save.value("weekly_login", 0), 2) << save.dump();
    EXPECT_EQ(save.value("daily_point", -1), 0) << save.dump();
    EXPECT_EQ(StepsClaimed(save), (std::vector<bool>{false, false, false})) << save.dump();
    EXPECT_TRUE(Claimed(save, "login_day_1") && Claimed(save, "login_day_2")) << save.dump();
    EXPECT_FALSE(Claimed(save, "daily_buy") || Claimed(save, "daily_moles")) << save.dump();

    const AppResult sameDay = start("2027-01-01T08:00:00", "+2 wait Playroom\n", kPlayroomBackHome);
    EXPECT_EQ(Balance(run, "jewel"), 109) << run.RequestLog();
    const Json kept = Save(run);
    EXPECT_EQ(kept.value("weekly_login", 0), 2) << kept.dump();
    EXPECT_EQ(kept["quests"], save["quests"]) << kept.dump();
    EXPECT_EQ(kept["total_progresses"], save["total_progresses"]) << kept.dump();
}

} // namespace
} // namespace e2e
